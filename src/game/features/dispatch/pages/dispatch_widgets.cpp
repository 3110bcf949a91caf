/*
 * Small pieces of page logic that keep just enough state to be called repeatedly. The star row
 * collects its children once on creation and then switches them by index. The grey effect
 * remembers the first colours it saw and mixes from those, and the tip remembers until when it
 * must stay quiet.
 */
#include "game/features/dispatch/pages/dispatch_widgets.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

#include <cmath>
#include <cstdio>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(DispatchSmallCell);
REGISTER_COMPONENT(HoldJailerStarLayer);
REGISTER_COMPONENT(GreyEffect);

// Without isCustomColor the text keeps the colour it has, including one set by an earlier call on
// a reused cell.
void DispatchSmallCell::SetData(const Sprite& sprite, std::string_view text, bool isCustomColor, bool isRed) {
    Object().SetActive(true);
    _icon->SetSprite(sprite);
    _text->SetText(text);
    if (isCustomColor)
        _text->SetColor(isRed ? RedColor : NormalColor);
}

void DispatchSmallCell::Hide() {
    Object().SetActive(false);
}

Vec2 DispatchSmallCell::IconPosition() const {
    return _icon->Rectangle().ScreenCenter();
}

void HoldJailerStarLayer::OnCreate() {
    _stars.clear();
    for (const auto& child : _starContent->Children())
        _stars.push_back(child);
}

void HoldJailerStarLayer::SetStar(int count) {
    // With 3 stars and a count of 2, indexes 0 and 1 show and 2 hides. The index is cast to int so
    // that a negative count hides the whole row; a count above the size shows it all.
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->SetActive(static_cast<int>(i) < count);
}

void GreyEffect::SetFactor(float factor) {
    // The colours are taken on the first call and kept, so repeated calls do not darken an already
    // greyed control. Graphics added below the object after that are not touched.
    if (!_isKnown) {
        _isKnown = true;
        for (const auto& graphic : Object().GetComponentsInChildren<Graphic>(Search::IncludeInactive))
            _originals.push_back({graphic, graphic->GetColor()});
    }
    _factor = factor;
    for (const Original& original : _originals) {
        if (!original.graphic)
            continue;
        const Color c = original.color;
        // Grey of the same lightness, a little darker, as a locked thing looks.
        const float grey = (0.3f * c.r + 0.59f * c.g + 0.11f * c.b) * 0.85f;
        // Pure red (1, 0, 0) has a grey of 0.255; at factor 0.5 it becomes (0.6275, 0.1275,
        // 0.1275). Alpha is passed through unchanged.
        const auto mix = [factor](float from, float to) { return from + (to - from) * factor; };
        original.graphic->SetColor({mix(c.r, grey), mix(c.g, grey), mix(c.b, grey), c.a});
    }
}

bool PatientTip::Show(const Ref<FadingTip>& tip, std::string_view text) {
    if (Time::Real() < _until)
        return false;
    _until = Time::Real() + FadingTip::kStaySeconds + 0.6;
    tip->Show(text);
    return true;
}

// The %g format keeps six significant digits, so 1234567 comes out as 1.23457e+06.
std::string ShortNumber(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

} // namespace Gaolwick
