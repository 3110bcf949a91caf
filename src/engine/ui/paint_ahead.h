// Painting ahead a screen that is still hidden, in pieces that can be spread over frames.
#pragma once

#include <functional>
#include <vector>

namespace Engine {

class SceneObject;

/// What PaintAheadAsShown paints, one piece for each image and text, each reading its object as it stands when the
/// piece is run (a piece whose object is gone or disabled by then paints nothing), so that the shaping of a screen's
/// texts can be spread over the frames of a cover instead of taken in one. It lays the screen out first, hidden as it
/// is, so that the texts and pictures that its rows and columns size are painted at the sizes that they show at.
std::vector<std::function<void()>> PaintAheadPiecesAsShown(const SceneObject& root);

} // namespace Engine
