/*
 * Deals out patrol points at random from a list shared through the run state. Points enter and
 * leave both the full list and the current round as they are created and destroyed, and
 * NextPatrolPoint draws from what is left of the round.
 */
#include "game/prison/actors/service/jailer_patrol_point.h"

#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "engine/scene/registry.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

struct PatrolRound {
    std::vector<Ref<JailerPatrolPoint>> all;
    std::vector<Ref<JailerPatrolPoint>> toVisit;
};

} // namespace

REGISTER_COMPONENT(JailerPatrolPoint);

const std::vector<Ref<JailerPatrolPoint>>& JailerPatrolPoint::AllPoint() {
    return Engine::RunState<PatrolRound>().all;
}

Ref<JailerPatrolPoint> JailerPatrolPoint::NextPatrolPoint() {
    PatrolRound& round = Engine::RunState<PatrolRound>();
    // The round can be empty here although points exist, when the last ones left to visit were
    // destroyed.
    if (round.toVisit.empty())
        round.toVisit = round.all;
    if (round.toVisit.empty())
        return nullptr;
    const Ref<JailerPatrolPoint> point = Engine::Random::Pick(round.toVisit);
    std::erase(round.toVisit, point);
    // The new round includes the point just drawn, so it can come up twice in a row.
    if (round.toVisit.empty())
        round.toVisit = round.all;
    return point;
}

void JailerPatrolPoint::OnCreate() {
    PatrolRound& round = Engine::RunState<PatrolRound>();
    round.all.push_back(this);
    // A new point joins the round in progress and need not wait for the next one.
    round.toVisit.push_back(this);
}

void JailerPatrolPoint::OnDestroy() {
    PatrolRound& round = Engine::RunState<PatrolRound>();
    const auto isGone = [this](const Ref<JailerPatrolPoint>& point) { return !point || point == this; };
    std::erase_if(round.all, isGone);
    std::erase_if(round.toVisit, isGone);
}

} // namespace Gaolwick
