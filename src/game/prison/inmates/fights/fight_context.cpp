/*
 * Runs a fight from its start to its release and keeps the list of live ones. Start lists the
 * fight, puts both prisoners into their fighting states and charges them its cost; those states
 * then call back here for the approach, the blows and the wait. Release is the single way out: it
 * frees both fighters, takes the fight off the list and tells the listeners. Tapping the tip moves
 * the camera and, after a delay, can stop the countdown.
 */
#include "game/prison/inmates/fights/fight_context.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/prisoner_manager.h"

#include <ranges>

namespace Gaolwick {
namespace {

/// The share of his hit points that the victim keeps while the penalty guide runs.
constexpr float kGuideHpFloor = 0.1f;
// A camera this near to the victim and to its closest zoom is on the fight already.
constexpr float kInViewDistance = 5;
constexpr float kInViewZoom = 3;
constexpr float kCameraTravelSeconds = 1;

struct LiveFights {
    std::vector<std::shared_ptr<FightContext>> list;
};

// Start adds to this list and Release erases from it, so it must not be walked directly while
// fights are being released.
std::vector<std::shared_ptr<FightContext>>& Fights() {
    return Engine::RunState<LiveFights>().list;
}

void Hurt(PrisonerController& prisoner, float healthShare, float safetyShare) {
    prisoner.AddDynamicPressure(FightConfig::Instance().FightDynamicPressure_Add);
    prisoner.Record->Attributes.Minus(PrisonAttributeType::Health, healthShare);
    prisoner.Record->Attributes.Minus(PrisonAttributeType::Safety, safetyShare);
}

} // namespace

const std::vector<std::shared_ptr<FightContext>>& FightContext::List() {
    return Fights();
}

// The cost is taken here, at the start, and Release gives none of it back. With the default shares
// the beater loses 0.1 of health and safety and the victim 0.2.
std::shared_ptr<FightContext> FightContext::Start(PrisonerController& beater, PrisonerController& victim) {
    const FightConfig& config = FightConfig::Instance();
    const auto fight = std::make_shared<FightContext>();
    fight->Beater = beater;
    fight->Victim = victim;
    fight->VictimHp = config.FightHp;
    Fights().push_back(fight);

    // The fight is already listed and filled in by now, so the states can use it as soon as they
    // are entered. The victim stays in his preliminary state until the beater reaches him.
    beater.PrisonerSM->Beater(fight);
    victim.PrisonerSM->PreVictim(fight);
    beater.UpdateReleaseBtn();
    victim.UpdateReleaseBtn();
    Hurt(beater, config.FightReduceHealthPercentage_Beater, config.FightReduceSafetyPercentage_Beater);
    Hurt(victim, config.FightReduceHealthPercentage_Victim, config.FightReduceSafetyPercentage_Victim);

    Messages::OnStartFight.Broadcast(fight);
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
    return fight;
}

void FightContext::ReleaseAll() {
    // This is a copy, because Release erases from the live list and would upset the loop.
    const auto fights = Fights();
    for (const auto& fight : fights | std::views::reverse)
        fight->Release();
}

bool FightContext::Release() {
    // The flag is set before anything else, so a call that comes back here from a listener or a
    // fighter's state returns at once.
    if (std::exchange(_release, true))
        return false;
    // Holds the fight alive to the end of the method, since erasing it from the list may drop the
    // last other owner.
    const auto self = shared_from_this();
    Messages::OnEndFight.Broadcast(self);
    for (const Engine::Ref<PrisonerController>& fighter : {Beater, Victim}) {
        if (fighter) {
            fighter->PrisonerSM->ReleaseFight();
            fighter->UpdateReleaseBtn();
        }
    }
    // Cleared only after the broadcast and the loop, so that listeners to the end of the fight can
    // still see who fought.
    Beater = Victim = nullptr;
    std::erase(Fights(), self);
    _fightTipsClickTimer.Kill();

    if (const auto prisoners = PrisonerManager::Current())
        prisoners->OnReleaseFight();
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
    return true;
}

void FightContext::OnBattererApproachedVictim() {
    Victim->PrisonerSM->Victim();
    PrisonEventManager::Instance()->StartFight();
    Messages::OnFightersMet.Broadcast(shared_from_this());
}

void FightContext::UpdateBeaterAttack() {
    // The interval starts at 0, so the first call strikes. With the defaults that leaves 90 of 100
    // points and a bar at 0.9, and the next blow comes 10 seconds later.
    if (_fightAttackInterval1 <= 0) {
        const FightConfig& config = FightConfig::Instance();
        _fightAttackInterval1 = config.FightAttackInterval;
        // During the penalty guide the points stop at 100 * 0.1 = 10, otherwise at 0. Reaching the
        // floor does not end the fight here.
        const float floor = Progress::IsPenaltyGuideRunning() ? config.FightHp * kGuideHpFloor : 0;
        VictimHp = std::max(VictimHp - config.FightDamage, floor);
        if (const Engine::Ref<ActorWorldUi> bar = Victim->WorldUi) {
            bar->ShowHp();
            bar->SetHpUiProcess(VictimHp / config.FightHp);
            bar->SetHpColor(config.FightHpColor);
        }
    }
    _fightAttackInterval1 -= Engine::Time::Delta();
}

void FightContext::OnFighterLeft() {
    PrisonEventManager::Instance()->EndEvent(true);
    // Does no harm if ending the event has released the fight already.
    Release();
}

void FightContext::OnStartWaitProcess() {
    Victim->PrisonerSM->Trigger("OnStartWaitProcess");
    Beater->PrisonerSM->Trigger("OnStartWaitProcess");
    // Set before the broadcast, so that listeners find the full time.
    RemainingFightProcessTime = FightConfig::Instance().FightProcessTime;
    Messages::OnStartWaitProcessFight.Broadcast(shared_from_this());
}

void FightContext::UpdateFightProcessTime() {
    // The value is not held at zero, so readers must expect it to go slightly below.
    if (RemainingFightProcessTime && !IsPreStartProcessFight)
        *RemainingFightProcessTime -= Engine::Time::Delta();
}

void FightContext::OnWaitProcessFightTipsClick() {
    if (!Victim)
        return;
    const auto controller = CameraManager::Instance()->CurrLevelCameraController();
    controller->FocusOnPosition(Victim->Position(), 0);
    if (Progress::IsPenaltyGuideRunning())
        return;

    // A new tap replaces the pending call, so the delay counts from the last tap.
    _fightTipsClickTimer.Kill();
    const OrthoCamera& camera = *controller->GetOrthoCamera();
    // Both must hold: the distance is at most 5, and the camera size is at most 3 above its
    // minimum. With a minimum of 6, a size of 9 still counts.
    const bool isInView = glm::distance(camera.FinalOffset(), Victim->Position()) <= kInViewDistance &&
                          camera.Size() <= camera.sizeMinMax.x + kInViewZoom;
    if (RemainingFightProcessTime && isInView)
        return;
    // The remaining time is looked at when the delay ends, not at the tap. Without a running wait
    // the flag becomes false.
    _fightTipsClickTimer = Engine::Tweens::DelayedCall(
        this, kCameraTravelSeconds, {this, [this] { IsPreStartProcessFight = RemainingFightProcessTime.has_value(); }});
}

} // namespace Gaolwick
