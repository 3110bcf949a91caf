/*
 * Answers what can be seen and pressed by going through the items of the UI system. Texts are
 * judged by their alpha and by the part of their rectangle that is left after clipping. Presses
 * are judged by real hit tests at a grid of points, so whatever covers a control counts. A hit is
 * then traced to the nearest object that handles pointers, since a touch usually lands on a child
 * of the control.
 */
#include "engine/ui/inspect.h"

#include "engine/input/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace Engine::Inspect {
namespace {

// Compared with the label's alpha times that of its surroundings: 0.1 in 0.1 makes 0.01 and counts
// as unseen.
constexpr float kFaintestAlpha = 0.02f;
/// Where a press is tried, as fractions of the visible part, along each axis. A backdrop shows only at its edges.
constexpr float kProbes[] = {0.5f, 0.25f, 0.75f, 0.03f, 0.97f};

Rect VisiblePart(const UiItem& item) {
    const Rect onScreen = item.rect->ScreenRect().Intersection({Vec2(0), Screen::Size()});
    return item.clip ? onScreen.Intersection(*item.clip) : onScreen;
}

// Tries up to 25 points, the centre first and then along its row. In a visible part of 200 x 100
// at the origin these are (100, 50), (50, 50), (150, 50) and so on. `accepts` is asked only where
// something was hit.
template <class Accepts>
std::optional<Vec2> FindPoint(std::span<const UiItem> items, const UiItem& item, Accepts accepts) {
    const Rect area = VisiblePart(item);
    if (area.IsEmpty())
        return std::nullopt;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = area.min + area.Size() * Vec2(x, y);
            if (const Ref<RectTransform> hit = UiSystem::HitTest(items, point); hit && accepts(hit))
                return point;
        }
    }
    return std::nullopt;
}

// A rectangle without a control needs just a handler and groups that allow interaction.
bool IsPressable(const RectTransform& rect) {
    return HasHandler<PointerHandler>(rect.Object()) && rect.GroupsAllowInteraction() &&
           (!rect.parts.control || rect.parts.control->Interactable());
}

} // namespace

std::vector<SeenText> VisibleTexts() {
    std::vector<SeenText> texts;
    for (const UiItem& item : UiSystem::Get().Items()) {
        for (const Ref<Graphic>& graphic : item.rect->parts.graphics) {
            const Ref<Text> label = graphic.As<Text>();
            if (!label || !label->IsEnabled() || label->GetText().empty() ||
                label->Alpha() * item.look.alpha < kFaintestAlpha)
                continue;
            // A label without a size still spills its text, and that is worth reporting.
            if (const Rect part = VisiblePart(item); part.Width() >= 0 && part.Height() >= 0)
                texts.push_back({label->Object(), PlainText(label->GetText()), label->Term(), item.rect->ScreenRect(),
                                 label->Lines().FontSize(), label->Lines().Overflows()});
        }
    }
    return texts;
}

std::vector<SeenText> OverflowingTexts() {
    std::vector<SeenText> texts = VisibleTexts();
    std::erase_if(texts, [](const SeenText& text) { return !text.overflows; });
    return texts;
}

std::vector<SeenControl> PressableControls() {
    std::vector<SeenControl> controls;
    // One list serves every hit test below, so that all points are judged against the same state
    // of the screen.
    const std::span<const UiItem> items = UiSystem::Get().Items();
    for (const UiItem& item : items) {
        if (!IsPressable(*item.rect))
            continue;
        // A hit on a button's label counts for the button, but a hit on another handler nested
        // within it does not.
        auto pressesIt = [&](const Ref<RectTransform>& hit) { return NearestWith<PointerHandler>(hit) == item.rect; };
        if (const std::optional<Vec2> point = FindPoint(items, item, pressesIt))
            controls.push_back({item.rect->Object(), *point});
    }
    return controls;
}

Hit HitTest(Vec2 screenPoint) {
    const Ref<RectTransform> hit = UiSystem::Get().HitTest(screenPoint);
    if (!hit)
        return {};
    const Ref<RectTransform> control = NearestWith<PointerHandler>(hit);
    // A disabled control still stops the touch, so it can be the object while the control is
    // empty.
    return {hit->Object(), control && IsPressable(*control) ? &control->Object() : nullptr};
}

std::optional<Vec2> PressPoint(const SceneObject& object) {
    const Ref<RectTransform> rect = object.GetComponent<RectTransform>();
    const std::span<const UiItem> items = UiSystem::Get().Items();
    const auto item = std::ranges::find(items, rect.Get(), &UiItem::rect);
    if (item == items.end())
        return std::nullopt;

    // A control must itself get the press. Anything else may pass it to a control within it, or to the one it is part
    // of.
    const Ref<RectTransform> control = NearestWith<PointerHandler>(rect);
    // For a label in a button, a hit on the button's background will do. For a panel that has no
    // handler around it, a hit on itself or on anything within it will. For a control, a hit that
    // belongs to a button inside it is refused.
    return FindPoint(items, *item, [&](const Ref<RectTransform>& hit) {
        if (control && NearestWith<PointerHandler>(hit) == control)
            return true;
        return control != rect && hit->Object().IsChildOf(object);
    });
}

} // namespace Engine::Inspect
