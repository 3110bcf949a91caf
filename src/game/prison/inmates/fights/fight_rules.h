// Who is close enough to come to blows.
#pragma once

#include "engine/core/math.h"

#include <vector>

namespace Gaolwick::FightRules {

struct Group {
    /// Indices into the positions that it was made from.
    std::vector<std::size_t> members;
    /// The squared distance between the first member and the last. The smaller, the likelier a fight.
    float tightness = 999999;

    bool CanFight() const { return members.size() >= 2; }
};

/// The first of these cellmates, and each later one who is within reach of him and nearer than all before.
Group GroupOf(const std::vector<Engine::Vec3>& positions);

} // namespace Gaolwick::FightRules
