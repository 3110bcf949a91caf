// An item with fixed places for its users and, if it is staffed, a work point for each: work point i serves point i.
// A staffed item takes users only while somebody stands ready to serve them.
#pragma once

#include "game/prison/actors/interactions/do_interaction_fixed_state.h"
#include "game/prison/actors/interactions/do_interaction_fixed_work_state.h"

namespace Gaolwick {

class InteractionFixed : public InteractionBase {
public:
    using Places = std::vector<Engine::Ref<Engine::SceneObject>>;
    using Effects = std::vector<InteractionFixedEffect>;

    struct IdlePoint {
        Engine::Ref<Engine::SceneObject> point;
        /// Who serves there; null at an item without staff.
        std::shared_ptr<DoInteractionFixedWorkState> staff;
    };

    Gaolwick::InteractingInfo InteractingInfo;
    /// For a user who waits for staff.
    Effects WaitEffects;
    /// Shows a countdown that a tap ends.
    bool IsShowAccelerateUi = true;
    bool IsPrecisePosition = true;
    bool IsPreciseOrientation = true;
    /// Takes any number of users, each at a random point.
    bool IsAllowMultiple = false;
    /// Takes users before there is staff; those who join later are paired with them.
    bool IsAllowNotWorkActorReceive = false;

    bool CanReceive() const override;
    /// Throws when it is full or he is a user already.
    std::shared_ptr<DoInteractionBaseState> Receive(ActorController& actor) override;
    void CancelReceive(const DoInteractionBaseState& state) override;

    /// Takes the character on as staff. He must run the state that comes back, whose exit frees his place.
    /// Throws when every work point is taken or he works here already.
    std::shared_ptr<DoInteractionFixedWorkState> JoinWork(ActorController& actor);
    void ExitWork(const DoInteractionFixedWorkState& state);
    /// Whether a user is paired with this member of staff.
    bool NeedWork(const DoInteractionFixedWorkState& workState) const;

    /// The free points at which a user would be served now.
    std::vector<IdlePoint> GetIdlePoints() const;
    bool ActorFull() const { return !IsAllowMultiple && _interactActors.size() >= _points.size(); }
    bool WorkActorFull() const { return _workActor.size() >= _workPoints.size(); }
    const Places& Points() const { return _points; }
    const Places& WorkPoints() const { return _workPoints; }
    const std::vector<std::shared_ptr<DoInteractionFixedState>>& InteractActors() const { return _interactActors; }
    const std::vector<std::shared_ptr<DoInteractionFixedWorkState>>& WorkActor() const { return _workActor; }

    void OnBuilt() override;

protected:
    void RequireRoomFor(const ActorController& actor) const;
    std::shared_ptr<DoInteractionFixedState> AddUser(ActorController& actor, const IdlePoint& place);

    InteractionDurationInfo _durationInfo;

private:
    IdlePoint ChoosePoint() const;
    bool IsHeld(const Engine::Ref<Engine::SceneObject>& point) const;
    std::shared_ptr<DoInteractionFixedWorkState> StaffAt(std::size_t index) const;
    std::size_t ChooseWorkPoint(const DoInteractionFixedState* waitingUser) const;

    /// Otherwise the first free point is taken.
    bool _isRandomPoint = true;
    Places _points;
    Effects _effects;
    Places _workPoints;
    Effects _workEffects;

    std::vector<std::shared_ptr<DoInteractionFixedState>> _interactActors;
    std::vector<std::shared_ptr<DoInteractionFixedWorkState>> _workActor;

    DERIVED_FIELDS(InteractionBase, _durationInfo, InteractingInfo, _isRandomPoint, _points, _effects, WaitEffects,
                   _workPoints, _workEffects, IsShowAccelerateUi, IsPrecisePosition, IsPreciseOrientation,
                   IsAllowMultiple, IsAllowNotWorkActorReceive)
};

} // namespace Gaolwick
