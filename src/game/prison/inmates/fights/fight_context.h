// One brawl between two cellmates. A prison event starts it and ends it; the victim's hit points are only for show.
// Nothing of it is saved, except what it has cost the two.
#pragma once

#include "engine/motion/tween.h"

#include <memory>
#include <optional>
#include <vector>

namespace Gaolwick {

class PrisonerController;

class FightContext final : public Engine::Referable, public std::enable_shared_from_this<FightContext> {
public:
    /// Both are empty once the fight is released.
    Engine::Ref<PrisonerController> Beater;
    Engine::Ref<PrisonerController> Victim;
    float VictimHp = 0;
    /// Seconds left to deal with the fight. It has a value only after `OnStartWaitProcess`.
    std::optional<float> RemainingFightProcessTime;
    /// The player is about to deal with it, which stops that timer.
    bool IsPreStartProcessFight = false;

    /// The live fights, in the order of starting.
    static const std::vector<std::shared_ptr<FightContext>>& List();
    static std::shared_ptr<FightContext> Start(PrisonerController& beater, PrisonerController& victim);
    static void ReleaseAll();
    /// Sends both back to their schedule. False when that has been done already.
    bool Release();

    // For the fighters' states.

    void OnBattererApproachedVictim();
    /// One frame of the beating. The first blow falls at once.
    void UpdateBeaterAttack();
    /// One of them has left his state, which ends the fight and the event that staged it.
    void OnFighterLeft();

    // The wait for a jailer. Only the penalty guide sends one to a fight, so otherwise it does not begin.

    void OnStartWaitProcess();
    void UpdateFightProcessTime();
    /// Takes the camera to the fight.
    void OnWaitProcessFightTipsClick();

private:
    float _fightAttackInterval1 = 0;
    bool _release = false;
    Engine::Tween _fightTipsClickTimer;
};

} // namespace Gaolwick
