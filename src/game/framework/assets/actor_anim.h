// How a character plays one animation, and what it holds or gives off meanwhile.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"
#include "engine/scene/template.h"

namespace Gaolwick {

struct ActorAnimEffect {
    std::string SlotName; ///< The point of the body to which it is attached.
    std::vector<Engine::Template> AssetList;
    Engine::Vec3 ShiftingPosition{0};

    FIELDS(SlotName, AssetList, ShiftingPosition)
};

struct ActorAnim {
    std::string Name; ///< The clip's name.
    float PlaySpeed = 1;
    float TargetMoveSpeed = 0; ///< The walking speed at which the feet do not slide.
    bool IsShowShadow = false;
    bool IsShowNaked = false;
    std::vector<ActorAnimEffect> DefaultEffectList;

    FIELDS(Name, PlaySpeed, TargetMoveSpeed, IsShowShadow, IsShowNaked, DefaultEffectList)
};

} // namespace Gaolwick
