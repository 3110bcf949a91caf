// The game's pages and the layers on which they open. A page's template is named "UI_" and its id.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

/// From the bottom up. A window closes the window before it; a popup blocks everything below it.
DESCRIBED_ENUM(UILayerType, Panel, Window, Popup, Overlay);

DESCRIBED_ENUM(UIPageID, MainPage, MainInfoBarPage, SchedulePage, PrisonersPage, PrisonersInfoPage, SettingsPage,
               OfflinePage, LevelSwitchPage, LevelLoadPage, RoomBuildPage, ItemUpgradePage, PenaltyPage,
               TortureInstrumentPage, CloudLoadPage, OccupationPanel, QuestPanel, QuestRewardPopup, DoubleGainPanel,
               SuperAccelerationPanel, PenaltyResultWindow, AllowancePanel, ShopPanel, RebellionSettlementWindow,
               RebellionFailureWindow, TrialCasePanel, TrialDialogueFlowPanel, TrialResultPopup, TrialMiniGamePanel,
               TrialMiniGameAdsPopup, TrialMiniGameCluePopup, TrialMiniGameResultPopup, RoomTipsPopup,
               OccupationInfoPage, TutorialPressurePage, TutorialComicPage, OfficerPage, OfficerLevelUpPage,
               OnlineRewardPage, SevenDaysPage, StatisticsPage, QuestFinishPanel, TipsPage, TrialMiniGameLiMao,
               OfficialBusinessPage, OfficialEventRewardPage, OfficialBusinesLevelPage, OfficialBusinesLevelPausePage,
               GameHelpPage, PrisonEventPage, GachaInfoPage, GachaPage, HoldJailerGainPage, HoldJailerHandBookPage,
               HoldJailerDetailPage, DispatchPage, DispatchHandlePage, DispatchCompletePage, DispatchSpecialRewardPage,
               DispatchSpecialRewardUnknownPage, NewYearRedEnvelopePage, NewYearSlotPage, NewYearSlotTipPage,
               NoAdsPopPage, LanguagePage, CommonPop, NetWorkWaitingPop);

} // namespace Gaolwick
