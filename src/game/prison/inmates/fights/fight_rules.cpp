/*
 * Picks from a list of positions those that close in on the first, in a single pass that depends
 * on their order.
 */
#include "game/prison/inmates/fights/fight_rules.h"

namespace Gaolwick::FightRules {
namespace {

constexpr float kReachSquared = 12;

} // namespace

Group GroupOf(const std::vector<Engine::Vec3>& positions) {
    Group group;
    if (!positions.empty())
        group.members.push_back(0);
    for (std::size_t i = 1; i < positions.size(); ++i) {
        const float squared = Engine::SqrLength(positions[i] - positions.front());
        // Squared distances of 9, 10 and 4 give members 0, 1 and 3, with a tightness of 4.
        if (squared < kReachSquared && squared < group.tightness) {
            group.members.push_back(i);
            group.tightness = squared;
        }
    }
    return group;
}

} // namespace Gaolwick::FightRules
