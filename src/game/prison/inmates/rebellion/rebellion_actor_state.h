// Those who fight in a rebellion, and the small groups in which they do it.
#pragma once

#include "engine/core/callback.h"

#include <memory>
#include <vector>

namespace Gaolwick {

class JailerController;
class PrisonerController;
struct RebellionBattleState;

/// The rebellion owns these, so a `Ref` to one is false once he has left it.
template <class Controller>
struct RebellionActorState : Engine::Referable {
    Engine::Ref<Controller> Actor;
    float Hp = 0;
    /// Each is called once.
    Engine::Callback<> OnDead;
    Engine::Callback<> OnExitRebellion;
    /// A group lasts as long as it has a member.
    std::shared_ptr<RebellionBattleState> CurrentBattle;

    bool IsDead() const { return Hp <= 0; }
    void LeaveBattle();
};

using RebellionJailer = RebellionActorState<JailerController>;
using RebellionPrisoner = RebellionActorState<PrisonerController>;

struct RebellionBattleState {
    std::vector<Engine::Ref<RebellionJailer>> JailerList;
    std::vector<Engine::Ref<RebellionPrisoner>> PrisonerList;

    int ActorCount() const { return static_cast<int>(JailerList.size() + PrisonerList.size()); }
    void Remove(const RebellionJailer& jailer) { std::erase(JailerList, &jailer); }
    void Remove(const RebellionPrisoner& prisoner) { std::erase(PrisonerList, &prisoner); }
};

template <class Controller>
void RebellionActorState<Controller>::LeaveBattle() {
    if (const auto battle = std::exchange(CurrentBattle, nullptr))
        battle->Remove(*this);
}

} // namespace Gaolwick
