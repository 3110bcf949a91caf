// How the design's units relate to the screen's pixels.
#pragma once

#include "engine/core/math.h"

namespace Engine::Screen {

/// The size that pages are drawn for. A window of another shape shows more in one direction, never less.
inline constexpr Vec2 kDesignSize{720, 1280};

/// The size of the picture, in pixels.
Vec2 Size();
/// Pixels to one design unit.
float Scale();
/// How many pixels a finger may wander before its touch is a drag and no longer a tap.
float DragThreshold();

} // namespace Engine::Screen
