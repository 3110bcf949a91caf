// Not built yet: official business and its three mini-games. None is ever played.
#pragma once

#include "game/config/enums/quest_enums.h"
#include "game/framework/save/unbuilt_feature.h"

namespace Gaolwick {

class OfficialBusinessManager : public UnbuiltFeature<OfficialBusinessManager, &GameRecord::OfficialBusiness> {
public:
    /// A mini-game is being played.
    bool IsProcessing() const { return false; }
    bool IsAiSimulationPause() const { return false; }
    /// Starts some game of that type, and says whether there was one.
    bool EnterRandomGame(OfficialEventType) { return false; }
};

} // namespace Gaolwick
