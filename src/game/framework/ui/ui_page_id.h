// The game's pages. A page's template is named "UI_" and its id.
//
// Headers only declare `enum class UIPageID : int;`, so that a new page id recompiles only the files that name one.
#pragma once

#include "engine/core/fields.h"

namespace Gaolwick {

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
