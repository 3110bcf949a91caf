// Which prisoners come to a prison: a hazard level is drawn by the prison's weights, and then one of its actor rows.
#pragma once

#include "game/config/enums/actor_enums.h"
#include "game/config/fwd.h"

#include <array>
#include <optional>
#include <vector>

namespace Gaolwick {

class PrisonerDraw {
public:
    PrisonerDraw() = default;
    /// Keeps the prisoner rows that may appear in this prison. Throws for an unknown hazard level.
    PrisonerDraw(const std::vector<Actor>& actors, const PrisonLevelInfo& level);

    /// An actor id; none when no hazard level has both a weight and a row.
    std::optional<int> Draw() const;

private:
    std::array<std::vector<int>, 3> _actorIdsByHazard;
    /// One entry for each unit of weight.
    std::vector<PrisonerHazardLevel> _randomDistribution;
};

} // namespace Gaolwick
