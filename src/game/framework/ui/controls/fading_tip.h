// A line of text that fades in, stays a moment and fades out, in real time. Pages include it as kit/FadingTip.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/ui.h"

namespace Gaolwick {

class FadingTip final : public Engine::Component {
public:
    static constexpr float kStaySeconds = 2;

    /// Takes the place of any earlier text, and stays the full time.
    void Show(std::string_view text, float staySeconds = kStaySeconds);
    void Hide();

private:
    Engine::Ref<Engine::Text> _tipText;
    Engine::Tween _fade;

    FIELDS(_tipText)
};

} // namespace Gaolwick
