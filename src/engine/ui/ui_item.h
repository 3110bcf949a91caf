// A rectangle as its canvas shows it: with everything that it inherits from above. Only the UI's own code uses
// this.
#pragma once

#include "engine/core/math.h"

#include <optional>

namespace Engine {

class RectTransform;

struct UiItem {
    struct Look {
        float alpha = 1;
        float brightness = 1;
        bool isGreyed = false;
        /// A pressed control is drawn with each world point multiplied by `scale` and moved by `shift`.
        float scale = 1;
        Vec3 shift{0};
        bool isInWorld = false;
        float pixelsPerUnit = 1;

        bool operator==(const Look&) const = default;
    };

    RectTransform* rect = nullptr;
    Look look;
    bool blocksTouches = true;
    int order = 0;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// Where `clip` and `look.alpha` come from, for the UI system alone: an index among its clipping rectangles and
    /// canvas groups, or -1 for none.
    int clipSource = -1;
    int groupSource = -1;
    /// Its rectangle's graphics, among those that the UI system keeps in drawing order.
    int firstGraphic = 0;
    int graphicCount = 0;
};

} // namespace Engine
