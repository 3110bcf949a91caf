// Everything that a page is usually made of, in one include. docs/ui.md is the guide.
#pragma once

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

#include <cstdint>

namespace Engine {

/// Moves on whenever a rectangle is shown, hidden, added, moved in the tree or flattened, or a canvas, canvas group,
/// clip or control comes or goes. What a search of the UI's tree found stays what it would find while this stands.
std::uint64_t UiTreeVersion();
/// The same for the tree that the object's rectangle lies in alone, so that a change elsewhere leaves it.
std::uint64_t UiTreeVersion(const SceneObject& object);

} // namespace Engine
