// The tokens by which an attribution service knows each milestone. A publisher replaces them with its own.
#pragma once

#include "game/framework/config_asset.h"

#include <utility>

namespace Gaolwick {

struct AttributionConfig : ScriptableObjectSingleton<AttributionConfig> {
    /// Thresholds with their tokens, in ascending order.
    using Milestones = std::vector<std::pair<float, std::string>>;

    /// Sends the token of each milestone that `value` has reached, once for each player.
    static void Report(const Milestones& milestones, double value);

    std::string VideoCompletion; ///< Sent for every video.
    Milestones AdRevenue;        ///< US dollars on the first day.
    Milestones TotalRevenue;     ///< The same, with purchases.
    Milestones OfficerLevel;
    Milestones BuildingLevel; ///< The sum of a prison's item levels.

    FIELDS(VideoCompletion, AdRevenue, TotalRevenue, OfficerLevel, BuildingLevel)
};

} // namespace Gaolwick
