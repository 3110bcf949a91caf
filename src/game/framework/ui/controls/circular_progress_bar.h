// A bar with round ends that grows in width. While it is shorter than its end, it shrinks in height as well.
#pragma once

#include "engine/motion/curve.h"
#include "engine/ui/rect_transform.h"

namespace Gaolwick {

class CircularProgressBar : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> ProgressBar;
    float Width = 100;
    float Radius = 5;
    /// The height's scale, by the bar's length over Radius.
    Engine::Curve ScaleCurve = Engine::Curve::Linear(0, 1, 1, 1);

    /// 0..1.
    float Progress() const { return _progress; }
    void SetProgress(float progress);

private:
    float _progress = 1;

    FIELDS(ProgressBar, Width, Radius, ScaleCurve)
};

} // namespace Gaolwick
