/*
 * Turns a progress value into the bar's width and height scale.
 */
#include "game/framework/ui/controls/circular_progress_bar.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

REGISTER_COMPONENT(CircularProgressBar);

void CircularProgressBar::SetProgress(float progress) {
    _progress = progress;
    const float length = Width * progress;
    // With the default sizes, progress 0.02 gives length 2 and reads the curve at 0.4.
    const float height = length <= Radius ? ScaleCurve.Evaluate(Engine::InverseLerp(0, Radius, length)) : 1;
    ProgressBar->SetWidth(length);
    ProgressBar->Object().SetLocalScale({1, height, 1});
}

} // namespace Gaolwick
