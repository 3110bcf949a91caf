// Those who fight in a rebellion, and the small groups in which they do it.
#pragma once

#include "engine/core/callback.h"

#include <memory>
#include <vector>

namespace Gaolwick {

class ActorController;
class RebellionCombat;
struct RebellionActorState;

struct RebellionBattleState {
    std::vector<Engine::Ref<RebellionActorState>> JailerList;
    std::vector<Engine::Ref<RebellionActorState>> PrisonerList;

    int ActorCount() const { return static_cast<int>(JailerList.size() + PrisonerList.size()); }
};

/// The rebellion owns these, so a `Ref` to one is false once he has left it.
struct RebellionActorState : Engine::Referable {
    Engine::Ref<ActorController> Actor;
    /// The machine that moves him.
    Engine::Ref<RebellionCombat> Combat;
    bool IsPrisoner = false;
    float Hp = 0;
    /// Each is called once.
    Engine::Callback<> OnDead;
    Engine::Callback<> OnExitRebellion;
    /// A group lasts as long as it has a member.
    std::shared_ptr<RebellionBattleState> CurrentBattle;

    bool IsDead() const { return Hp <= 0; }

    void JoinBattle(std::shared_ptr<RebellionBattleState> battle) {
        LeaveBattle();
        CurrentBattle = std::move(battle);
        Comrades().push_back(this);
    }

    void LeaveBattle() {
        if (CurrentBattle)
            std::erase(Comrades(), this);
        CurrentBattle.reset();
    }

private:
    std::vector<Engine::Ref<RebellionActorState>>& Comrades() const {
        return IsPrisoner ? CurrentBattle->PrisonerList : CurrentBattle->JailerList;
    }
};

} // namespace Gaolwick
