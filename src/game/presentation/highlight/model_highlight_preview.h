// Makes a model glow while a page talks about it: a copy in a pulsing, see-through colour is laid just in front of
// it, cyan for what is still to be built and gold for what stands. The model itself is not touched, and may be merged
// or hidden. Copies are kept by key until the next level.
#pragma once

#include "engine/core/ref.h"

#include <string>

namespace Engine {
class SceneObject;
}

namespace Gaolwick::ModelHighlightPreview {

enum class Look { ToBuild, Built };

/// Shows the copy for `key` over the target, making it from the target at first use, and restarts the pulse.
/// With `isHideLast` the copy shown before goes. A target without meshes gives a warning and changes nothing.
void Show(const std::string& key, Engine::Ref<Engine::SceneObject> previewTarget, bool isHideLast = true,
          Look look = Look::ToBuild);
/// Hides the copy shown last.
void Hide();
void HideAll();
/// Destroys every copy. Called when a level is entered.
void Resets();

/// Draws the debug console's panel.
void OnGM();

} // namespace Gaolwick::ModelHighlightPreview
