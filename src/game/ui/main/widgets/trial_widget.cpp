/*
 * Decides whether the entry to the court is shown, and in which of three looks: day court, night
 * court or a preview. SetUp chooses between the plain path and the preview by the player's
 * progress, and defers the rest to callbacks that follow guides. Reveal readies the entry and
 * subscribes to trial messages, and Refresh works out the look anew each time from the flag, the
 * progress and the trial manager.
 */
#include "game/ui/main/widgets/trial_widget.h"

#include "engine/scene/registry.h"
#include "game/features/trial/pages/trial_main_page_entry.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/progress/guide_progress.h"

namespace Gaolwick {

using namespace Engine;

void TrialWidget::SetUp() {
    Hub::SetShown(_trialEntry, false);
    _imgTrialNotVaild->SetActive(false);
    const GameConfig& config = GameConfig::Instance();
    if (!TrialConfig::Instance().TrialSystemEnable)
        return;
    if (config.GameVersionBranch == GameVersionBranch::A || Progress::HasSeenCourt()) {
        AfterGuide(GuideId::Trial, {this, &TrialWidget::Reveal});
        return;
    }
    // Set before the callbacks are handed over, so that one that ran at once would not have its
    // change to the flag undone here.
    _trialEntrySpecialShowFlag = true;
    AfterGuide(GuideId::Trial, {this, [this] {
                                    _trialEntrySpecialShowFlag = false;
                                    Refresh();
                                }});
    AfterGuide(GuideId::PrisonEvent, {this, &TrialWidget::Reveal});
}

void TrialWidget::Reveal() {
    _trialEntry->Init();
    Refresh();
    Messages::OnTrialTimeStageChange.AddListener(this, &TrialWidget::Refresh);
    Messages::OnTrialPermissionConsume.AddListener(this, &TrialWidget::Refresh);
}

void TrialWidget::Refresh() {
    _imgTrialNotVaild->SetActive(false);
    // The preview ignores whether a trial can be held. Before the prison event has been seen, it
    // leaves the entry as it is, which is hidden after SetUp.
    if (_trialEntrySpecialShowFlag) {
        if (Progress::HasSeenPrisonEvent()) {
            Hub::SetShown(_trialEntry, true);
            _trialEntry->SetState(true);
            _imgTrialNotVaild->SetActive(true);
            _objGlowEffect->SetActive(false);
        }
        return;
    }
    const TrialManager& trials = *TrialManager::Instance();
    const bool isOpen = trials.IsCurrLvTrialEnable() && Progress::HasSeenCourt();
    const bool isDayCourt = isOpen && trials.TimeState() == TrialTimeState::NormalTrial;
    // Night court also needs a case to hear: in HellTrial time without one, both flags are false
    // and the entry is hidden.
    const bool isNightCourt =
        isOpen && trials.TimeState() == TrialTimeState::HellTrial && trials.CheckIsHellCaseAvaliable();
    _objGlowEffect->SetActive(true);
    _trialEntry->SetState(!isNightCourt);
    Hub::SetShown(_trialEntry, isDayCourt || isNightCourt);
}

REGISTER_COMPONENT(TrialWidget);

} // namespace Gaolwick
