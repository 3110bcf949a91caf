/*
 * Shows a tip through one tween sequence on its object, held in _fade.
 */
#include "game/framework/ui/controls/fading_tip.h"

#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr float kFadeSeconds = 0.3f;
} // namespace

REGISTER_COMPONENT(FadingTip);

void FadingTip::Show(std::string_view text, float staySeconds) {
    // Ends the running sequence, which would otherwise fade the new text out early.
    _fade.Kill();
    _tipText->SetText(text);
    _fade = Tweens::Sequence(this)
                .Append(Tweens::Fade(Object(), 1, kFadeSeconds))
                .AppendInterval(staySeconds)
                .Append(Tweens::Fade(Object(), 0, kFadeSeconds))
                .SetRealTime();
}

void FadingTip::Hide() {
    // Without this, a running sequence would set the alpha again after it is zeroed.
    _fade.Kill();
    GetComponent<CanvasGroup>()->SetAlpha(0);
}

} // namespace Gaolwick
