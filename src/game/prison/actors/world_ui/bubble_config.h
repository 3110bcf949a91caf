// The tuning values of the speech bubbles over actors, in GameConfig.json.
#pragma once

#include "engine/core/fields.h"
#include "game/framework/assets/game_config_section.h"

namespace Gaolwick {

struct BubbleConfig : GameConfigSection<BubbleConfig> {
    int ActorBubbleMaxCount = 2;
    int ActorBubbleMaxCountInType = 1;
    int ActorBubbleLastTime = 2;
    int PrisonerActorBubbleCD = 10;
    int ActorBubbleCD = 45;
    float ActorBubbleSizeMax = 0.125f; ///< Scales what floats over actors at the closest zoom...
    float ActorBubbleSizeMin = 0.08f;  ///< ...and at the farthest.

    FIELDS(ActorBubbleMaxCount, ActorBubbleMaxCountInType, ActorBubbleLastTime, PrisonerActorBubbleCD, ActorBubbleCD,
           ActorBubbleSizeMax, ActorBubbleSizeMin)
};

} // namespace Gaolwick
