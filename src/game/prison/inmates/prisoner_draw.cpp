/*
 * Sorts the eligible actor rows by hazard once, in the constructor, and lists each usable hazard
 * level as often as its weight, so that a draw is just two picks.
 */
#include "game/prison/inmates/prisoner_draw.h"

#include "engine/core/random.h"
#include "game/config/records/actor_records.h"
#include "game/config/records/level_records.h"

namespace Gaolwick {

PrisonerDraw::PrisonerDraw(const std::vector<Actor>& actors, const PrisonLevelInfo& level) {
    for (const Actor& actor : actors) {
        const Prisoner* prisoner = actor.As<Prisoner>();
        if (prisoner && prisoner->Level.value_or(level.Id) == level.Id)
            _actorIdsByHazard.at(static_cast<std::size_t>(prisoner->HazardLevel)).push_back(actor.Id);
    }

    const std::array weights = {level.SpawnPrisonerHazardLow, level.SpawnPrisonerHazardMedium,
                                level.SpawnPrisonerHazardHigh};
    // Weights of 5, 3 and 2 make ten entries. If the first level has no row, its five are left out
    // and the others share the draw as 3 to 2, so the second pick never meets an empty list.
    for (std::size_t hazard = 0; hazard < weights.size(); ++hazard)
        if (!_actorIdsByHazard[hazard].empty() && weights[hazard] > 0)
            _randomDistribution.insert(_randomDistribution.end(), static_cast<std::size_t>(weights[hazard]),
                                       static_cast<PrisonerHazardLevel>(hazard));
}

std::optional<int> PrisonerDraw::Draw() const {
    if (_randomDistribution.empty())
        return std::nullopt;
    const PrisonerHazardLevel hazard = Engine::Random::Pick(_randomDistribution);
    return Engine::Random::Pick(_actorIdsByHazard[static_cast<std::size_t>(hazard)]);
}

} // namespace Gaolwick
