// The switches of the build.
#pragma once

#include "engine/core/math.h"
#include "game/framework/config_asset.h"
#include "game/framework/language/default_language.h"

namespace Gaolwick {

struct BuildConfig : ScriptableObjectSingleton<BuildConfig> {
    /// Turns on MLog, the debug console and the plain copies of saves. The asset leaves it to the build preset.
    bool Debug = IsDebugPreset();
    /// Used until the player has chosen one.
    DefaultLanguage Language = DefaultLanguage::FollowSystem;
    std::string ScenePath = "Game";
    Engine::Vec2 ReferenceResolution{720, 1280};
    /// Rewards come without their videos, and the frame rate is not shown.
    bool IsScreenShotMode = false;

    static bool IsDebugPreset();

    FIELDS(Debug, Language, ScenePath, ReferenceResolution, IsScreenShotMode)
};

} // namespace Gaolwick
