// What the court offers its guide: the trigger that follows the day court, the staged first opening, the points at
// which the guide may go on, and the options that it points at.
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/features/trial/trial_manager.h"
#include "game/features/trial/trial_messages.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/progress/guide_progress.h"

namespace Gaolwick {

// The trigger runs while the day court sits: from here when it sits already, and from its opening otherwise. It tests
// the court's hour itself each time, so that it neither misses a court that opens while the player stays nor starts
// the guide after the court has risen.
void TrialManager::InitTutorial() {
    IsTutorialAlarmActive = false;
    if (Progress::HasSeenCourt())
        return;
    Messages::OnTrialNormalStart.AddListener(this, &TrialManager::StartGuideCheckCoro);
    Messages::OnTrialNormalEnd.AddListener(this, &TrialManager::EndGuideCheckCoro);
    IsTutorialAlarmActive = true;
    if (CheckIsInTrialTime(true))
        StartGuideCheckCoro();
    if (std::exchange(_isGuideListened, true))
        return;
    Messages::OnStartGuide.AddListener(this, [this](GuideId guide) {
        if (guide == GuideId::Trial)
            EndGuideCheckCoro();
    });
    Messages::OnEndGuide.AddListener(this, [this](GuideId guide) {
        if (guide == GuideId::Trial)
            DestroyTutorial();
    });
}

void TrialManager::DestroyTutorial() {
    if (!std::exchange(IsTutorialAlarmActive, false))
        return;
    Messages::OnTrialNormalStart.RemoveListener(this, &TrialManager::StartGuideCheckCoro);
    Messages::OnTrialNormalEnd.RemoveListener(this, &TrialManager::EndGuideCheckCoro);
}

void TrialManager::StartGuideCheckCoro() {
    if (_checkCoro.IsRunning() || Progress::HasSeenCourt())
        return;
    std::optional<Engine::Routine> poll;
    Messages::OnCourtGuidePollWanted.Broadcast(poll);
    if (poll)
        _checkCoro = Start(std::move(*poll));
}

void TrialManager::EndGuideCheckCoro() {
    if (_checkCoro.GetFiber())
        _checkCoro.Stop();
    _checkCoro = {};
}

void TrialManager::RaiseTutorialCanContinue() {
    ++_tutorialContinueCount;
}

Engine::Ref<Engine::Button> TrialManager::GetDialoguePageOptionBtn(int index) const {
    return _dialogueFlow ? _dialogueFlow->GetCurrOptionBtn(index) : nullptr;
}

void TrialManager::StartTutorialTrialCinematic(float charaDrumSec, float lastLitiToDrum, float orvEnterTime,
                                               float pellithEnterTime) {
    _court.StartTutorialTrialCinematic(charaDrumSec, lastLitiToDrum, orvEnterTime, pellithEnterTime);
}

} // namespace Gaolwick
