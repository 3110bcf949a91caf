// Where a speech bubble may be read: on the screen, and clear of the hub's buttons and top bar, which are drawn over
// the prison and would cut it, and of what any other open page shows.
#pragma once

#include "engine/core/math.h"

#include <span>
#include <vector>

namespace Gaolwick::BubbleRoom {

/// The screen rectangles of the hub that a bubble keeps clear of, widened for the labels beneath the buttons, and the
/// texts and controls of the other open pages.
/// One reading a frame, valid until the next.
const std::vector<Engine::Rect>& HubAreas();

/// Whether the bubble overlaps none of the areas.
bool IsClear(const Engine::Rect& bubble, std::span<const Engine::Rect> areas);

/// How far to move the bubble sideways to bring it onto a screen of that width, leaving the margin. A bubble wider
/// than the screen is centred. Given with its axes swapped, it moves the bubble up or down onto a screen of that
/// height.
float ShiftOntoScreen(const Engine::Rect& bubble, float screenWidth, float margin);

/// Whether the hub is drawn larger than the other pages, as in a wide window.
bool IsHubZoomed();

/// A sign that stands over the prison, such as a release or a build sign, keeps out from under the hub by this: the
/// nearest of the shifts, in design units, up, to a side or down, that brings the rectangle clear of the areas and
/// keeps it on the screen; none when it is clear where it is or nowhere within reach, which in a wide window is the
/// whole screen.
Engine::Vec2 NearestClearShift(const Engine::Rect& rect, std::span<const Engine::Rect> areas, float pixelsPerUnit);

} // namespace Gaolwick::BubbleRoom
