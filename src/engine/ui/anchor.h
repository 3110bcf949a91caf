// The small vocabulary of placing things: axes, anchors and insets.
#pragma once

#include "engine/core/fields.h"
#include "engine/core/math.h"

namespace Engine {

class Decoder;
class Json;

/// Indices into a `Vec2`.
enum Axis : int { kAxisX = 0, kAxisY = 1 };

/// A point of the parent, a band along it, or all of it. `MiddleStretch` is a band across, `CenterStretch` an upright
/// one.
DESCRIBED_ENUM(Anchor, Center, Left, Right, Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Stretch,
               TopStretch, MiddleStretch, BottomStretch, LeftStretch, CenterStretch, RightStretch);

/// What the anchor covers, as fractions of the parent, y up. Its centre is the matching pivot and alignment.
Rect AnchorArea(Anchor anchor);

/// Distances from four edges. Written "all", "sides ends" or "left top right bottom".
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    Vec2 AtMin() const { return {left, bottom}; }
    Vec2 AtMax() const { return {right, top}; }
    /// Left and top, where rows and columns begin.
    Vec2 AtStart() const { return {left, top}; }
    Vec2 Total() const { return AtMin() + AtMax(); }

    void ReadFrom(const Json& json, Decoder& decoder);
};

} // namespace Engine
