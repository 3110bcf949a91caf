/*
 * Shows the dispatch button, its lock and its reward sign on the main page, and answers taps on
 * it. Refresh derives the whole look from the dispatch manager and the guide progress. It runs at
 * each page opening and on the three messages that SetUp subscribes to. A tap opens the dispatch
 * page once dispatch is unlocked, and otherwise gives a tip that names the rank needed.
 */
#include "game/ui/main/widgets/dispatch_widget.h"

#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/table_manager.h"
#include "game/features/dispatch/dispatch_config.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/ui/main/main_page.h"

namespace Gaolwick {

using namespace Engine;

void DispatchWidget::SetUp() {
    _dispatchButton->onClick.Add(this, &DispatchWidget::OnDispatchClicked);
    OpenOnClick(_holdJaierHandBookButton, UIPageID::HoldJailerHandBookPage, "mainpage_illustrated");
    for (const auto& message :
         {Messages::Dispatch_WaitForGain, Messages::Dispatch_Complete, Messages::OnOfficalLevelUp})
        message.AddListener(this, &DispatchWidget::Refresh);
}

void DispatchWidget::OnDispatchClicked() {
    UiSounds::Click();
    AnalyticsUtil::OnUIButtonClick("mainpage_dispatch", true);
    if (DispatchManager::Instance()->IsUnlocked()) {
        UIManager::Instance()->OpenPage(UIPageID::DispatchPage);
        return;
    }
    // The tip takes the rank's name from the officer level table, so it follows both the
    // configured rank and the current language.
    const auto& rank = TableManager::TbPrisonOfficerLevel().GetById(Progress::DispatchOpensAtRank());
    GetComponent<MainPage>()->Tip(Loc::GetModelText("HoldJailer_UnlockTip", Loc::GetText(rank.Name)));
}

void DispatchWidget::Refresh() {
    const DispatchManager& dispatch = *DispatchManager::Instance();
    // The guide introduces dispatch once it opens; without the guide, its opening is the introduction.
    const bool isIntroduced = Progress::HasSeenDispatch() && dispatch.IsUnlocked();
    // The handbook needs the gacha switch in the config as well as the introduction.
    Hub::SetShown(_holdJaierHandBookButton, isIntroduced && DispatchConfig::Instance().GachaEnable);
    // While the guide runs, only the button is forced into view. The early return leaves the lock,
    // red dot and shake as they stand.
    if (!isIntroduced && Progress::IsDispatchGuideRunning()) {
        Hub::SetShown(_dispatchButton, true);
        return;
    }
    Hub::SetShown(_dispatchButton, isIntroduced || dispatch.IsWaitForLock() || dispatch.IsUnlocked());
    _dispatchLockLayer->SetActive(!isIntroduced);

    // A finished mission or a pending special reward is enough, but neither is signalled before
    // the introduction, while the lock still covers the button.
    const bool hasReward = isIntroduced && (dispatch.HasCompleteDispatch() || dispatch.HasPendingSpecialReward());
    _dispatchRedPoint->SetActive(hasReward);
    if (hasReward)
        _dispatchShakeAnimation->Play();
    else
        _dispatchShakeAnimation->ResetToInitialState();
}

void DispatchWidget::PlayUnlockAnimation() {
    _dispatchLockLayer->SetActive(true);
    if (const Ref<AnimationSequence> animation = _dispatchLockLayer->GetComponent<AnimationSequence>())
        animation->Play();
}

REGISTER_COMPONENT(DispatchWidget);

} // namespace Gaolwick
