// Messages about loading, saving, the language and the tutorial.
#pragma once

#include "engine/core/message.h"
#include "game/framework/save/guide_id.h"

namespace Gaolwick {
enum class GuideStep : int;
} // namespace Gaolwick

namespace Gaolwick::Messages {

inline constexpr Engine::Message<> OnLoadMainSceneCompleted{"OnLoadMainSceneCompleted"};
inline constexpr Engine::Message<> OnLoadSubLevel{"OnLoadSubLevel"}; ///< A prison's scene begins to load.
inline constexpr Engine::Message<> OnLoadSubLevelCompleted{"OnLoadSubLevelCompleted"};
inline constexpr Engine::Message<> OnLoadingComplete{"OnLoadingComplete"}; ///< The loading screen closes.
inline constexpr Engine::Message<> OnCurrentLanguageChanged{"OnCurrentLanguageChanged"};

/// Saving has begun to fail (false), or keeps the game again (true). Said once for each change.
inline constexpr Engine::Message<bool> OnSaveKeptChanged{"OnSaveKeptChanged"};

inline constexpr Engine::Message<GuideId> OnStartGuide{"OnStartGuide"};
inline constexpr Engine::Message<GuideStep> OnGuideStepChanged{"OnGuideStepChanged"};
inline constexpr Engine::Message<GuideId> OnEndGuide{"OnEndGuide"};

} // namespace Gaolwick::Messages
