/*
 * Hands out places at an item to users and staff, and holds both in lists of shared states. A user
 * enters through Receive, which checks for room, chooses a point and adds his state; staff enter
 * through JoinWork, which may pair them with a user already waiting. CancelReceive and ExitWork
 * take the states out again. A pairing is kept in the user's WorkState, and the code relies on a
 * point and its work point having the same index.
 */
#include "game/prison/actors/interactions/interaction_fixed.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/prison/actors/actor_controller.h"
#include "game/prison/actors/interactions/actor_queue.h"

namespace Gaolwick {
namespace {

using Engine::Error;
using Engine::Ref;
using Engine::SceneObject;

template <class States>
bool Includes(const States& states, const ActorController& actor) {
    return std::ranges::any_of(states, [&](const auto& state) { return state->Actor() == &actor; });
}

bool IsReady(const std::shared_ptr<DoInteractionFixedWorkState>& staff) {
    return staff && staff->InPlace() && staff->CanWork();
}

} // namespace

REGISTER_COMPONENT(InteractionFixed);

bool InteractionFixed::CanReceive() const {
    if (ActorFull())
        return false;
    if (_workPoints.empty() || IsAllowNotWorkActorReceive)
        return true;
    // Each user takes up one ready member of staff: with two ready and one user, 2 > 1 lets
    // another in, but with two users 2 > 2 does not. Staff who are not in place yet do not count.
    return std::ranges::count_if(_workActor, IsReady) > std::ssize(_interactActors);
}

std::shared_ptr<DoInteractionBaseState> InteractionFixed::Receive(ActorController& actor) {
    RequireRoomFor(actor);
    return AddUser(actor, ChoosePoint());
}

void InteractionFixed::CancelReceive(const DoInteractionBaseState& state) {
    std::erase_if(_interactActors, [&](const auto& user) { return user.get() == &state; });
}

std::shared_ptr<DoInteractionFixedWorkState> InteractionFixed::JoinWork(ActorController& actor) {
    if (Includes(_workActor, actor))
        throw Error("不应该重复JoinWork Actor:" + actor.Object().Name());
    // An item without work points counts as full from the start, since 0 >= 0, so the indexing of
    // _workPoints below never meets an empty list.
    if (WorkActorFull())
        throw Error("满人了不应该再不应该重复JoinWork Actor:" + actor.Object().Name());

    const auto unpaired = std::ranges::find_if(_interactActors, [](const auto& user) { return !user->WorkState; });
    // Users stand in order of arrival, so the one who has waited longest without staff is paired
    // first.
    const auto waiting = IsAllowNotWorkActorReceive && unpaired != _interactActors.end() ? *unpaired : nullptr;
    SceneObject& workPoint = *_workPoints[ChooseWorkPoint(waiting.get())];
    const auto staff =
        std::make_shared<DoInteractionFixedWorkState>(actor, *this, workPoint, Engine::Random::Pick(_workEffects));
    _workActor.push_back(staff);
    if (waiting)
        waiting->WorkState = staff;
    return staff;
}

void InteractionFixed::ExitWork(const DoInteractionFixedWorkState& state) {
    std::erase_if(_workActor, [&](const auto& staff) { return staff.get() == &state; });
}

bool InteractionFixed::NeedWork(const DoInteractionFixedWorkState& workState) const {
    return std::ranges::any_of(_interactActors, [&](const auto& user) { return user->WorkState.get() == &workState; });
}

std::vector<InteractionFixed::IdlePoint> InteractionFixed::GetIdlePoints() const {
    std::vector<IdlePoint> idle;
    for (std::size_t i = 0; i < _points.size(); ++i)
        if (const auto staff = StaffAt(i); !IsHeld(_points[i]) && (_workPoints.empty() || IsReady(staff)))
            idle.push_back({_points[i], staff});
    return idle;
}

void InteractionFixed::OnBuilt() {
    if (_points.empty() || _effects.empty())
        throw Error("an interaction needs points and effects");
    // The counts must agree because the two lists are matched by index. JoinWork picks at random
    // from _workEffects, so that list needs an entry too.
    if (!_workPoints.empty() && (_workPoints.size() != _points.size() || _workEffects.empty() || WaitEffects.empty()))
        throw Error("a staffed interaction needs a work point for each point, work effects and wait effects");
}

void InteractionFixed::RequireRoomFor(const ActorController& actor) const {
    if (Includes(_interactActors, actor))
        throw Error("不应该重复Receive Actor:" + actor.Object().Name());
    if (ActorFull())
        throw Error("满人了不应该再不应该重复Receive Actor:" + actor.Object().Name());
}

std::shared_ptr<DoInteractionFixedState> InteractionFixed::AddUser(ActorController& actor, const IdlePoint& place) {
    const InteractionFixedEffect& effect = Engine::Random::Pick(_effects);
    const auto user =
        std::make_shared<DoInteractionFixedState>(actor, *this, *place.point, effect, _durationInfo.GetDuration(*this));
    user->WorkState = place.staff;
    _interactActors.push_back(user);
    return user;
}

InteractionFixed::IdlePoint InteractionFixed::ChoosePoint() const {
    if (IsAllowMultiple)
        return {Engine::Random::Pick(_points), nullptr};
    std::vector<IdlePoint> idle = GetIdlePoints();
    // A patient lies down before the doctor comes. One who is already on his way to that place serves him.
    if (idle.empty() && IsAllowNotWorkActorReceive)
        for (std::size_t i = 0; i < _points.size(); ++i)
            if (!IsHeld(_points[i]))
                idle.push_back({_points[i], StaffAt(i)});
    // Receive does not ask CanReceive, so its caller should: with no idle point left, at(0)
    // throws.
    return _isRandomPoint ? Engine::Random::Pick(idle) : idle.at(0);
}

bool InteractionFixed::IsHeld(const Ref<SceneObject>& point) const {
    return std::ranges::any_of(_interactActors, [&](const auto& user) { return user->InteractPoint() == point; });
}

// Also asked at items without work points. JoinWork takes nobody on there, so the loop has no
// staff to visit and _workPoints is not indexed.
std::shared_ptr<DoInteractionFixedWorkState> InteractionFixed::StaffAt(std::size_t index) const {
    for (const auto& staff : _workActor)
        if (staff->WorkPoint() == _workPoints[index])
            return staff;
    return nullptr;
}

std::size_t InteractionFixed::ChooseWorkPoint(const DoInteractionFixedState* waitingUser) const {
    if (waitingUser)
        return static_cast<std::size_t>(std::ranges::find(_points, waitingUser->InteractPoint()) - _points.begin());
    std::size_t index = 0;
    // The last index is taken without a check. JoinWork has made sure that there are fewer staff
    // than work points, so the last is free if the others are occupied: with 0 and 1 of three
    // taken, index stops at 2.
    while (index + 1 < _workPoints.size() && StaffAt(index))
        ++index;
    return index;
}

} // namespace Gaolwick
