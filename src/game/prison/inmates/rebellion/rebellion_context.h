// A rebellion from its start to its end: who takes part, who fights whom, who has won, and what follows from that.
// The prisoner manager keeps one and uses it for every rebellion of its prison. Nothing of it is saved.
//
// rebellion_context.cpp has the stages and the settlement, rebellion_battles.cpp the fighting, and
// rebellion_penalty_rooms.cpp the aftermath of one that was put down.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/prison/inmates/rebellion/rebellion_actor_state.h"

namespace Gaolwick {

class PrisonerController;
class RoomInstance;
struct RebellionRunAimlessly;

/// The first attack ends `Gathering`. The prison stands still in `Settlement`, while a result window is open.
enum class RebellionStage { NoTrigger, Gathering, Countdown, Settlement };

class RebellionContext final : public Engine::Referable {
public:
    using Participant = Engine::Ref<RebellionActorState>;
    using Participants = std::vector<Participant>;

    RebellionStage Stage() const { return _stage; }
    /// In `Gathering` or `Countdown`.
    bool IsBeingFought() const { return _stage == RebellionStage::Gathering || _stage == RebellionStage::Countdown; }
    /// The seconds that the jailers still have to hold out.
    float Countdown() const { return _countdown; }
    int CellAreaID() const { return _cellAreaID; }
    /// Where each side wanders. Only after a `Start`.
    const RebellionRunAimlessly& RunAimlessly_Prisoner() const { return *_prisoners.wanderAreas; }
    const RebellionRunAimlessly& RunAimlessly_Jailer() const { return *_jailers.wanderAreas; }

    // In the order of joining, and of falling.
    const Participants& AllJailer() const { return _jailers.all; }
    const Participants& AllPrisoner() const { return _prisoners.all; }
    const Participants& AllJailer_Death() const { return _jailers.fallen; }
    const Participants& AllPrisoner_Death() const { return _prisoners.fallen; }

    /// Throws, and starts nothing, when the configuration has no wander areas for this prison or that cell area.
    void Start(int cellAreaID);
    void UpdateCountdown();
    /// Calls off a rebellion that is still being fought, at no cost to anybody.
    void OnLeaveGameLevelPreEvent();

    // For the compensation window.

    void OnRebellionFailureAbsReward(int reward);
    /// The rebels escape, and the fallen jailers are lost.
    void OnRebellionFailureCompensationWindowClose();

    // For the combat states.

    /// Enrols the newcomer. An actor who has joined already keeps the record that he has.
    Participant Join(const RebellionActorState& newcomer);
    /// Does nothing for somebody who has not joined.
    void OnExitRebellion(const ActorController& actor);
    /// The nearest of the other side whom he may attack, or none. Those of his own group come first.
    Participant FindEnemy(const RebellionActorState& thisState);
    /// Puts the two into one group. False when that is full.
    bool OnStartAttack(RebellionActorState& attacker, RebellionActorState& attacked);
    /// The last of a side to fall decides the rebellion.
    void OnDead(RebellionActorState& enemy);
    /// Has the other side of each side that has changed look for targets again.
    void TryResetStartFindTarget(bool jailerDirty, bool prisonerDirty);

    // The penalty rooms, which outlast the rebellion.

    void OnStartToPenalty(PrisonerController& prisoner, RoomInstance& room);
    void OnLeaveRebellionPenalty(PrisonerController& prisoner, const RoomInstance& room);
    /// Restores those who have arrived by one step, and lets a room's prisoners go once all of them are restored.
    void UpdatePenaltyPrisoner();

private:
    struct Side {
        Participants all;
        Participants fallen;
        const RebellionRunAimlessly* wanderAreas = nullptr;
        /// It has changed since a search of the whole side last found nobody.
        bool isDirty = false;
    };

    Side& SideOf(const RebellionActorState& participant) { return participant.IsPrisoner ? _prisoners : _jailers; }
    Participant Find(const ActorController& actor) const;
    void Release(Participant participant);
    void StartCountdown();

    void Decide(bool isSuccess);
    void SettleSuccess();
    void OpenCompensation();
    void RemoveFallenJailers();
    void OnEnd();

    RebellionStage _stage = RebellionStage::NoTrigger;
    float _countdown = 0;
    int _cellAreaID = 0;
    std::vector<std::unique_ptr<RebellionActorState>> _records;
    Side _jailers;
    Side _prisoners;
    /// By the room's instance id.
    Engine::OrderedMap<int, std::vector<Engine::Ref<PrisonerController>>> _allPenaltyState;
};

} // namespace Gaolwick
