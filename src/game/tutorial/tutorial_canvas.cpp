#include "game/tutorial/tutorial_canvas.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "game/framework/ui/screen_areas.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialButton);
REGISTER_COMPONENT(TutorialInputManager);
REGISTER_COMPONENT(TutorialMaskArea);
REGISTER_COMPONENT(TutorialMaskManager);

namespace {

constexpr float kHiddenAlpha = 0.001f;
/// How far within the edge of a control a finger from above or below touches it: the middle, where a button's label
/// stands, stays in sight.
constexpr float kFingerTipInset = 14;
/// How far apart the places are that a hand tries along a control's edge when its middle is taken.
constexpr float kFingerSlideStep = 40;
/// How much larger the ring grows as it swells (`Halo` in the button's template).
constexpr float kHaloSwell = 1.25f;
/// How far the hand bobs away from its tip (`Bob` in the button's template).
constexpr float kHandBob = 18;
/// Shorter than a tap.
constexpr double kVeilDelaySeconds = 0.1;

template <class Handler>
Handler* HandlerOn(const SceneObject& object) {
    for (const std::unique_ptr<Component>& component : object.Components())
        if (component->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<Handler*>(component.get()))
                return handler;
    return nullptr;
}

PointerHandler* HandlerBelow(const SceneObject& object) {
    if (PointerHandler* handler = HandlerOn<PointerHandler>(object))
        return handler;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (object.Child(i).IsActiveSelf())
            if (PointerHandler* handler = HandlerBelow(object.Child(i)))
                return handler;
    return nullptr;
}

/// The panes that darken the screen but for the holes: the screen cut into cells at every edge of a hole, and the
/// cells outside the holes joined along their rows. Panes that meet on the middle of a row of pixels may both leave it
/// out, a light seam across the screen: the holes are laid on whole pixels, and a cell is told to be in one by those
/// same edges, or a row between a hole's own edge and its rounded one would be left light.
std::vector<Rect> PanesAround(const Rect& screen, const std::vector<Rect>& wanted) {
    std::vector<Rect> holes;
    for (const Rect& hole : wanted) {
        const Rect clipped = hole.Intersection(screen);
        const Rect whole{{std::round(clipped.min.x), std::round(clipped.min.y)},
                         {std::round(clipped.max.x), std::round(clipped.max.y)}};
        if (!clipped.IsEmpty() && !whole.IsEmpty())
            holes.push_back(whole);
    }
    std::vector<float> xs{std::round(screen.min.x), std::round(screen.max.x)};
    std::vector<float> ys{std::round(screen.min.y), std::round(screen.max.y)};
    for (const Rect& hole : holes) {
        xs.insert(xs.end(), {hole.min.x, hole.max.x});
        ys.insert(ys.end(), {hole.min.y, hole.max.y});
    }
    std::ranges::sort(xs);
    std::ranges::sort(ys);
    const auto inHole = [&](Vec2 point) {
        return std::ranges::any_of(holes, [&](const Rect& hole) { return hole.Contains(point); });
    };
    std::vector<Rect> panes;
    for (std::size_t row = 0; row + 1 < ys.size(); ++row) {
        if (ys[row + 1] <= ys[row])
            continue;
        std::optional<Rect> run;
        for (std::size_t column = 0; column + 1 < xs.size(); ++column) {
            if (xs[column + 1] <= xs[column])
                continue;
            const Rect cell{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (inHole(cell.Center())) {
                if (run)
                    panes.push_back(*run);
                run.reset();
            } else if (run) {
                run->max.x = cell.max.x;
            } else {
                run = cell;
            }
        }
        if (run)
            panes.push_back(*run);
    }
    return panes;
}

} // namespace

// Rectangles

Rect TutorialUtility::GetWorldRect(const RectTransform& rectTransform) {
    return rectTransform.ScreenRect();
}

void TutorialUtility::SetWorldRect(RectTransform& rectTransform, const Rect& worldRect) {
    const Ref<RectTransform> parent = rectTransform.Parent();
    if (!parent)
        throw Error("A tutorial rectangle needs a parent");
    const std::optional<Vec2> low = parent->ScreenToLocal(worldRect.min);
    const std::optional<Vec2> high = parent->ScreenToLocal(worldRect.max);
    if (!low || !high)
        throw Error("A tutorial rectangle's parent cannot be seen");
    const Rect parentRect = parent->LocalRect();
    rectTransform.SetAnchors(Vec2(0), Vec2(0));
    rectTransform.SetPivot(Vec2(0));
    rectTransform.SetSize(glm::abs(*high - *low));
    rectTransform.SetAnchoredPosition(glm::min(*low, *high) - parentRect.min);
}

Rect TutorialUtility::ToWorldRect(const Bounds& bounds) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        throw Error("No camera shows the prison");
    Vec2 low(std::numeric_limits<float>::max());
    Vec2 high(-std::numeric_limits<float>::max());
    for (int corner = 0; corner < 8; ++corner) {
        const Vec3 point((corner & 1) ? bounds.max.x : bounds.min.x, (corner & 2) ? bounds.max.y : bounds.min.y,
                         (corner & 4) ? bounds.max.z : bounds.min.z);
        const Vec2 screen(camera->WorldToScreenPoint(point));
        low = glm::min(low, screen);
        high = glm::max(high, screen);
    }
    return {low, high};
}

// What a guide points at

TutorialSpot TutorialSpot::WithWords(const RectTransform& ui) {
    TutorialSpot spot(ui);
    spot._withWords = true;
    return spot;
}

std::optional<Rect> TutorialSpot::ScreenRect() const {
    if (_ui) {
        Rect area = _ui->ScreenRect();
        if (_withWords)
            for (const auto& text : _ui->Object().GetComponentsInChildren<Text>())
                if (text->Object().IsActiveInHierarchy() && !text->GetText().empty() && text->Alpha() > 0) {
                    const Rect words = text->Rectangle().ScreenRect();
                    area = {glm::min(area.min, words.min), glm::max(area.max, words.max)};
                }
        return area;
    }
    if (_box && Camera::Main())
        return TutorialUtility::ToWorldRect(*_box);
    return std::nullopt;
}

void TutorialSpot::Follow(RectTransform& rect) const {
    constexpr float kStillPixels = 0.01f;
    const std::optional<Rect> wanted = ScreenRect();
    if (!wanted)
        return;
    const Rect now = rect.ScreenRect();
    const Vec2 moved = glm::max(glm::abs(wanted->min - now.min), glm::abs(wanted->max - now.max));
    if (std::max(moved.x, moved.y) > kStillPixels)
        TutorialUtility::SetWorldRect(rect, *wanted);
}

// The forwarding button

void TutorialButton::OnCreate() {
    _originScale = FingerUi_Root->LocalScale();
    _originWHEffectBlueOutline = FingerUiBlueOutline_Effect->Size();
}

void TutorialButton::OnDisable() {
    FingerUi_Root->SetActive(false);
    FingerUi_Effect->SetActive(false);
}

PointerHandler* TutorialButton::TargetHandler() const {
    if (!Target)
        return nullptr;
    for (Ref<SceneObject> object = Target; object; object = object->Parent())
        if (PointerHandler* handler = HandlerOn<PointerHandler>(*object))
            return handler;
    return HandlerBelow(*Target);
}

bool TutorialButton::DoesTargetTakeInput() const {
    PointerHandler* handler = TargetHandler();
    if (!handler || !Target->IsActiveInHierarchy())
        return false;
    const auto* component = dynamic_cast<const Component*>(handler);
    if (const auto* selectable = dynamic_cast<const Selectable*>(handler))
        return selectable->IsInteractable();
    return component->Object().GetComponent<RectTransform>()->GroupsAllowInteraction();
}

void TutorialButton::OnPointerDown(const PointerEvent& event) {
    if (PointerHandler* handler = TargetHandler())
        handler->OnPointerDown(event);
}

void TutorialButton::OnPointerUp(const PointerEvent& event) {
    if (PointerHandler* handler = TargetHandler())
        handler->OnPointerUp(event);
}

void TutorialButton::OnPointerExit(const PointerEvent& event) {
    if (PointerHandler* handler = TargetHandler())
        handler->OnPointerExit(event);
}

// A click that reaches a page still opening is lost on it, so only one that the target takes counts.
void TutorialButton::OnPointerClick(const PointerEvent& event) {
    if (!Target) {
        ++_clicks;
        return;
    }
    // Every finger is pressed with the primary button, and only the mouse's left one reaches the game: all are
    // forwarded.
    const bool takes = DoesTargetTakeInput();
    if (PointerHandler* handler = TargetHandler())
        handler->OnPointerClick(event);
    if (takes)
        ++_clicks;
}

Routine TutorialButton::WaitClick() {
    const int before = _clicks;
    co_await Until([this, before] { return _clicks > before; });
}

Ref<SceneObject> TutorialButton::FingerOf(FingerDirection direction) const {
    switch (direction) {
    case FingerDirection::Up:
        return FingerUi_Up;
    case FingerDirection::Left:
        return FingerUi_Left;
    case FingerDirection::Right:
        return FingerUi_Right;
    default:
        return FingerUi_Down;
    }
}

// The ring and the frame go with the hand: a button laid again without a finger must not show them round the control
// that it pointed at before.
void TutorialButton::HideFinger() {
    for (const auto& finger : {FingerUi_Up, FingerUi_Down, FingerUi_Left, FingerUi_Right})
        finger->SetActive(false);
    FingerUi_Effect->SetActive(false);
    FingerUiBlueOutline_Effect->Object().SetActive(false);
}

void TutorialButton::ShowFinger(const TutorialFingerConfig& config) {
    // Where the control and its neighbours stand now: a page that has just opened may not have laid them out yet.
    if (Target)
        if (Ref<RectTransform> rect = Target->GetComponent<RectTransform>()) {
            while (rect->Parent())
                rect = rect->Parent();
            rect->RebuildLayout();
        }
    Follow();
    const std::vector<Rect> labels = Labels();
    // The words of the pages around the control, such as a heading over it or a figure that the dialog speaks of,
    // stay in sight as well where the hand has room on another side of it.
    const std::vector<Rect> words = LocalRects(ScreenAreas::WordsOfPages());
    const std::vector<Rect> controls = LocalRects(OtherControls());
    // A hand slid along the control keeps off the middle of every label too, where its words may stand before they
    // are laid out.
    std::vector<Rect> labelMiddles = LocalRects(ScreenAreas::WordsOfPages(true));
    for (Rect& label : labelMiddles) {
        const Vec2 quarter = label.Size() / 4.0f;
        label = {label.min + quarter, label.max - quarter};
    }
    const std::vector<Rect> screen = LocalRects(std::array{Rect{Vec2(0), Screen::Size()}});
    const auto meets = [](const Rect& hand, std::span<const Rect> areas) {
        return std::ranges::any_of(areas, [&](const Rect& area) { return !hand.Intersection(area).IsEmpty(); });
    };
    // First a place that hides neither a word nor another control, which a player would take for the one to press;
    // then one that hides no word, then one that lies at least on no other control.
    const auto find = [&](bool sparingWords, bool sparingControls) -> std::optional<TutorialFingerConfig> {
        for (const FingerDirection direction : FingerDirectionsToTry(config.Direction)) {
            // Only a place that hides neither is looked for along the control's edge.
            for (const float slide : sparingWords&& sparingControls ? SlidesAlong(direction) : std::vector<float>{0}) {
                TutorialFingerConfig tried = config;
                tried.Direction = direction;
                tried.Offset = OffsetFrom(config, direction) + (IsUpright(direction) ? Vec2(slide, 0) : Vec2(0, slide));
                PlaceFinger(tried, labels);
                const Rect hand = HandBox(tried);
                // The side that it was set to may be taken as it was set, even where the hand reaches off the
                // screen; another side, or a place slid along the control, only where the whole hand is in sight.
                const bool asSet = direction == config.Direction && slide == 0;
                if (!asSet && !screen.empty() && hand.Intersection(screen.front()) != hand)
                    continue;
                if (slide != 0 && meets(hand, labelMiddles))
                    continue;
                if ((!sparingControls || !meets(hand, controls)) && (!sparingWords || !meets(hand, words)))
                    return tried;
            }
        }
        return std::nullopt;
    };
    std::optional<TutorialFingerConfig> found = find(true, true);
    if (!found)
        found = find(true, false);
    if (!found)
        found = find(false, true);
    const TutorialFingerConfig best = found.value_or(config);
    PlaceFinger(best, labels);

    FingerUiBlueOutline_Effect->SetSize(_originWHEffectBlueOutline);
    if (!best.ShowEffect)
        return;
    if (best.EffectType == TutorialFingerEffectType::BlueOutline) {
        // The outline's size is that of the button, scaled by `EffectWH`, plus a margin of its own.
        RectTransform& outline = *FingerUiBlueOutline_Effect;
        outline.Object().SetActive(true);
        outline.SetSize(Rectangle().Size() * best.EffectWH + _originWHEffectBlueOutline);
        outline.SetAnchoredPosition(best.EffectOffset);
        outline.Object().SetLocalScale(Vec3(best.EffectScale, 1));
    } else {
        ShowEffectClearOf(best, labels);
    }
}

bool TutorialButton::IsUpright(FingerDirection direction) {
    return direction == FingerDirection::Down || direction == FingerDirection::Up;
}

std::vector<float> TutorialButton::SlidesAlong(FingerDirection direction) const {
    // Along the edge that the tip touches, out from its middle by turns to either side, as far as the control reaches.
    std::vector<float> slides{0};
    // In a box in the prison the finger stays on the ring.
    if (_spot.IsInPrison())
        return slides;
    const Vec2 size = Rectangle().Size();
    const float room = std::max(0.0f, (IsUpright(direction) ? size.x : size.y) / 2 - kFingerTipInset);
    for (float slide = kFingerSlideStep; slide <= room; slide += kFingerSlideStep) {
        slides.push_back(-slide);
        slides.push_back(slide);
    }
    return slides;
}

std::vector<Rect> TutorialButton::OtherControls() const {
    // The control itself, what it holds and what holds it are the one that the hand points at.
    const Rect own = Rectangle().ScreenRect();
    std::vector<Rect> others = ScreenAreas::ControlsOfPages(Target.Get());
    std::erase_if(others, [&](const Rect& control) {
        const Rect shared = control.Intersection(own);
        const float area = shared.IsEmpty() ? 0 : shared.Width() * shared.Height();
        return area >= 0.9f * std::min(control.Width() * control.Height(), own.Width() * own.Height());
    });
    return others;
}

std::vector<FingerDirection> TutorialButton::FingerDirectionsToTry(FingerDirection configured) {
    // The way it was set first, then the other end of the control, then its sides.
    switch (configured) {
    case FingerDirection::Down:
        return {FingerDirection::Down, FingerDirection::Up, FingerDirection::Right, FingerDirection::Left};
    case FingerDirection::Up:
        return {FingerDirection::Up, FingerDirection::Down, FingerDirection::Right, FingerDirection::Left};
    case FingerDirection::Left:
        return {FingerDirection::Left, FingerDirection::Right, FingerDirection::Down, FingerDirection::Up};
    case FingerDirection::Right:
        return {FingerDirection::Right, FingerDirection::Left, FingerDirection::Down, FingerDirection::Up};
    }
    return {configured};
}

Vec2 TutorialButton::OffsetFrom(const TutorialFingerConfig& config, FingerDirection direction) const {
    if (direction == config.Direction)
        return config.Offset;
    const bool wasUpright = IsUpright(config.Direction);
    const bool isUpright = IsUpright(direction);
    // From the other end, the hand stands as far off the control as it was set to.
    if (wasUpright == isUpright)
        return wasUpright ? Vec2(config.Offset.x, -config.Offset.y) : Vec2(-config.Offset.x, config.Offset.y);
    if (isUpright || _spot.IsInPrison())
        return Vec2(0);
    // A hand from a side touches the control just within its edge, leaving the middle in sight.
    const float reach = Rectangle().Size().x / 2 - std::min(kFingerTipInset, Rectangle().Size().x / 2);
    return Vec2(direction == FingerDirection::Left ? reach : -reach, 0);
}

std::vector<Rect> TutorialButton::Labels() const {
    std::vector<Rect> labels;
    const Ref<const RectTransform> ui = _spot.Ui();
    if (!ui)
        return labels;
    for (const auto& text : ui->Object().GetComponentsInChildren<Text>())
        if (text->Object().IsActiveInHierarchy() && !text->GetText().empty() && text->Alpha() > 0)
            labels.push_back(text->Rectangle().ScreenRect());
    return labels;
}

Rect TutorialButton::LabelledArea(std::span<const Rect> labels) const {
    Rect area = Rectangle().LocalRect();
    for (const Rect& label : LocalRects(labels))
        area = {glm::min(area.min, label.min), glm::max(area.max, label.max)};
    return area;
}

std::vector<Rect> TutorialButton::LocalRects(std::span<const Rect> screenRects) const {
    std::vector<Rect> rects;
    for (const Rect& screen : screenRects) {
        const std::optional<Vec2> low = Rectangle().ScreenToLocal(screen.min);
        const std::optional<Vec2> high = Rectangle().ScreenToLocal(screen.max);
        if (low && high)
            rects.push_back({glm::min(*low, *high), glm::max(*low, *high)});
    }
    return rects;
}

void TutorialButton::PlaceFinger(const TutorialFingerConfig& config, std::span<const Rect> labels) {
    HideFinger();
    FingerUi_Root->SetActive(true);
    FingerOf(config.Direction)->SetActive(true);
    // A finger from above touches the control's upper edge, one from below its lower edge, one from a side its middle.
    // A box in the prison, such as a room, is far larger than a button: the finger touches its middle, where the ring
    // stands.
    RectTransform& root = *FingerUi_Root->GetComponent<RectTransform>();
    const float inset = std::min(kFingerTipInset, Rectangle().Size().y / 2);
    const bool atMiddle = _spot.IsInPrison();
    const bool isFromAbove = !atMiddle && config.Direction == FingerDirection::Down;
    const bool isFromBelow = !atMiddle && config.Direction == FingerDirection::Up;
    const Vec2 tip{0.5f, isFromAbove ? 1.0f : isFromBelow ? 0.0f : 0.5f};
    root.SetAnchors(tip, tip);
    root.SetAnchoredPosition(config.Offset + Vec2(0, isFromAbove ? -inset : isFromBelow ? inset : 0));
    FingerUi_Root->SetLocalScale(_originScale + Vec3(config.ScaleOffset, 0));
    PlaceFingerClearOf(config, labels);
    KeepHandInSight(config);
}

Rect TutorialButton::HandBox(const TutorialFingerConfig& config) const {
    const Ref<SceneObject> hand = FingerOf(config.Direction)->FindDescendant("Hand");
    if (!hand)
        return {};
    // The hand stands off its tip by where it is drawn, and reaches as far again as it bobs, whichever way it points.
    const Vec2 tip(FingerUi_Root->LocalPosition());
    const RectTransform& drawn = *hand->GetComponent<RectTransform>();
    const float scale = FingerUi_Root->LocalScale().x;
    const Vec2 size = drawn.Size();
    const float half = std::max(size.x, size.y) / 2 * scale;
    const float length = (glm::length(drawn.AnchoredPosition()) + half / scale + kHandBob) * scale;
    switch (config.Direction) {
    case FingerDirection::Down:
        return {tip + Vec2(-half, 0), tip + Vec2(half, length)};
    case FingerDirection::Up:
        return {tip - Vec2(half, length), tip + Vec2(half, 0)};
    case FingerDirection::Left:
        return {tip - Vec2(0, half), tip + Vec2(length, half)};
    case FingerDirection::Right:
        return {tip - Vec2(length, half), tip + Vec2(0, half)};
    }
    return {};
}

void TutorialButton::PlaceFingerClearOf(const TutorialFingerConfig& config, std::span<const Rect> labels) {
    if (labels.empty())
        return;
    RectTransform& root = *FingerUi_Root->GetComponent<RectTransform>();
    const Rect box = HandBox(config);
    const std::vector<Rect> local = LocalRects(labels);
    if (ScreenAreas::IsClear(box, local))
        return;
    // The tip touches the edge of the control and its labels that faces the hand, which leaves every label in sight.
    const Rect area = LabelledArea(labels);
    const Rect own = Rectangle().LocalRect();
    const Vec2 at = config.Offset;
    switch (config.Direction) {
    case FingerDirection::Down:
        root.SetAnchoredPosition({at.x, at.y + area.max.y - own.max.y});
        break;
    case FingerDirection::Up:
        root.SetAnchoredPosition({at.x, at.y + area.min.y - own.min.y});
        break;
    case FingerDirection::Left:
        root.SetAnchoredPosition({at.x + area.max.x - own.Center().x, at.y});
        break;
    case FingerDirection::Right:
        root.SetAnchoredPosition({at.x + area.min.x - own.Center().x, at.y});
        break;
    }
}

void TutorialButton::KeepHandInSight(const TutorialFingerConfig& config) {
    // Beside a row whose words reach the screen's edge the hand would be drawn out of sight: it is better seen, even
    // over a few of the words, nearer the middle of the row. A hand partly in sight points well enough as it is.
    const std::vector<Rect> screen = LocalRects(std::array{Rect{Vec2(0), Screen::Size()}});
    const Rect hand = HandBox(config);
    // A box in the prison out of sight is the camera's to bring in, with its ring.
    if (_spot.IsInPrison() || screen.empty() || hand.IsEmpty() || !hand.Intersection(screen.front()).IsEmpty())
        return;
    const Rect& inSight = screen.front();
    Vec2 shift(0);
    for (int axis = 0; axis < 2; ++axis)
        if (hand.Size()[axis] <= inSight.Size()[axis])
            shift[axis] =
                std::max(0.0f, inSight.min[axis] - hand.min[axis]) + std::min(0.0f, inSight.max[axis] - hand.max[axis]);
    RectTransform& root = *FingerUi_Root->GetComponent<RectTransform>();
    root.SetAnchoredPosition(root.AnchoredPosition() + shift);
}

void TutorialButton::ShowEffectClearOf(const TutorialFingerConfig& config, std::span<const Rect> labels) {
    RectTransform& ring = *FingerUi_Effect->GetComponent<RectTransform>();
    FingerUi_Effect->SetActive(true);
    ring.SetAnchoredPosition(config.Offset + config.EffectOffset);
    FingerUi_Effect->SetLocalScale(Vec3(config.EffectScale, 1));
    // As wide as the ring grows while it swells.
    const Rect local = ring.LocalRect();
    const Vec2 center = ring.LocalToScreen(local.Center());
    const float reach = kHaloSwell * (ring.LocalToScreen(Vec2(local.max.x, 0)).x - ring.LocalToScreen(Vec2(0)).x);
    const bool crosses = std::ranges::any_of(labels, [&](const Rect& label) {
        const Vec2 nearest = glm::clamp(center, label.min, label.max);
        return glm::length(nearest - center) < reach;
    });
    if (!crosses)
        return;
    FingerUi_Effect->SetActive(false);
    const Rect area = LabelledArea(labels);
    RectTransform& frame = *FingerUiBlueOutline_Effect;
    frame.Object().SetActive(true);
    frame.SetSize(area.Size() + _originWHEffectBlueOutline);
    frame.SetAnchoredPosition(area.Center() - Rectangle().LocalRect().Center());
    frame.Object().SetLocalScale(Vec3(1));
}

void TutorialButton::PlaceOver(const Rect& worldRect, const TutorialSpot& spot) {
    _spot = spot;
    TutorialUtility::SetWorldRect(Rectangle(), worldRect);
}

void TutorialButton::Hide() {
    Object().SetActive(false);
    _spot = {};
    if (PointerHandler* handler = TargetHandler())
        handler->OnPointerExit(PointerEvent{});
    Target = {};
    HideFinger();
}

// The forwarding buttons

void TutorialInputManager::Show() {
    Object().SetActive(true);
}

void TutorialInputManager::Hide() {
    Object().SetActive(false);
    for (const Ref<TutorialButton>& button : _buttons)
        button->Hide();
}

Ref<TutorialButton> TutorialInputManager::GetOrCreateButton() {
    for (const Ref<TutorialButton>& button : _buttons)
        if (!button->Object().IsActiveSelf())
            return button;
    const Ref<SceneObject> object = Instantiate(ButtonAsset, Object(), Activation::Active);
    const Ref<TutorialButton> button = object->GetComponent<TutorialButton>();
    button->HideFinger();
    _buttons.push_back(button);
    return button;
}

namespace {
Ref<TutorialButton> AddButton(TutorialInputManager& input, const Rect& worldRect, const TutorialSpot& spot) {
    const Ref<TutorialButton> button = input.GetOrCreateButton();
    button->PlaceOver(worldRect, spot);
    button->Object().SetActive(true);
    button->Object().SetAsLastSibling();
    return button;
}
} // namespace

Ref<TutorialButton> TutorialInputManager::AddClickArea(const Rect& worldRect) {
    return AddButton(*this, worldRect, TutorialSpot());
}

Ref<TutorialButton> TutorialInputManager::AddClickArea(const RectTransform& rectTransform) {
    return AddButton(*this, TutorialUtility::GetWorldRect(rectTransform), TutorialSpot(rectTransform));
}

Ref<TutorialButton> TutorialInputManager::AddClickArea(const Bounds& bounds) {
    return AddButton(*this, TutorialUtility::ToWorldRect(bounds), TutorialSpot(bounds));
}

// A window that changes its size moves the controls and the prison under the buttons.
void TutorialInputManager::OnLateUpdate() {
    for (const Ref<TutorialButton>& button : _buttons)
        if (button->Object().IsActiveSelf())
            button->Follow();
}

Ref<TutorialButton> TutorialInputManager::AddClickAreaAndSync(const Ref<SceneObject>& target) {
    const Ref<TutorialButton> button = AddClickArea(*target->GetComponent<RectTransform>());
    button->Target = target;
    return button;
}

// The darkening

void TutorialMaskArea::UpdateRect(const Engine::RectTransform& targetUi) {
    PlaceOver(TutorialUtility::GetWorldRect(targetUi), TutorialSpot(targetUi));
}

void TutorialMaskArea::PlaceOver(const Rect& worldRect, const TutorialSpot& spot) {
    _spot = spot;
    TutorialUtility::SetWorldRect(Rectangle(), worldRect);
}

void TutorialMaskArea::Hide() {
    Object().SetActive(false);
    _spot = {};
}

void TutorialMaskManager::OnCreate() {
    for (int i = 0; i < MaskUi->ChildCount(); ++i)
        if (const Ref<TutorialMaskArea> area = MaskUi->Child(i).GetComponent<TutorialMaskArea>()) {
            area->Hide();
            _guideAreas.push_back(area);
        }
}

void TutorialMaskManager::Show() {
    MaskUi->SetActive(true);
}

void TutorialMaskManager::Hide() {
    MaskUi->SetActive(false);
    for (const Ref<TutorialMaskArea>& area : _guideAreas)
        area->Hide();
}

bool TutorialMaskManager::IsEveryTouchHeldBack() {
    const Ref<TutorialManager> guides = TutorialManager::Instance();
    if (!guides || !guides->IsBlockingTouches())
        return false;
    const Ref<TutorialMaskManager> mask = Instance();
    const Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    const Ref<TutorialInputManager> input = TutorialInputManager::Instance();
    const Ref<TutorialTipManager> tip = TutorialTipManager::Instance();
    return !(mask && mask->IsShown()) && !(dialog && dialog->IsOpen()) && !(input && input->Object().IsActiveSelf()) &&
           !(tip && tip->IsWaiting());
}

bool TutorialMaskManager::IsShown() const {
    return MaskUi->IsActiveSelf();
}

Ref<TutorialMaskArea> TutorialMaskManager::GetOrCreateGuideArea() {
    for (const Ref<TutorialMaskArea>& area : _guideAreas)
        if (!area->Object().IsActiveSelf()) {
            area->Object().SetActive(true);
            return area;
        }
    const Ref<SceneObject> object = Instantiate(MaskAreaAsset, MaskUi, Activation::Active);
    object->SetSiblingIndex(0);
    const Ref<TutorialMaskArea> area = object->GetComponent<TutorialMaskArea>();
    _guideAreas.push_back(area);
    return area;
}

Ref<TutorialMaskArea> TutorialMaskManager::Emphasize(const Rect& worldRect) {
    const Ref<TutorialMaskArea> area = GetOrCreateGuideArea();
    area->PlaceOver(worldRect, TutorialSpot());
    return area;
}

// The hole shows the words of the control too: a caption that sticks out of its button is not left in the dark.
Ref<TutorialMaskArea> TutorialMaskManager::Emphasize(const Engine::RectTransform& rectTransform) {
    const Ref<TutorialMaskArea> area = GetOrCreateGuideArea();
    const TutorialSpot spot = TutorialSpot::WithWords(rectTransform);
    area->PlaceOver(spot.ScreenRect().value_or(TutorialUtility::GetWorldRect(rectTransform)), spot);
    return area;
}

Ref<TutorialMaskArea> TutorialMaskManager::Emphasize(const Bounds& bounds) {
    const Ref<TutorialMaskArea> area = GetOrCreateGuideArea();
    area->PlaceOver(TutorialUtility::ToWorldRect(bounds), TutorialSpot(bounds));
    return area;
}

std::vector<Rect> TutorialMaskManager::Holes() const {
    std::vector<Rect> holes;
    for (const Ref<TutorialMaskArea>& area : _guideAreas)
        if (area->Object().IsActiveSelf())
            holes.push_back(area->RectTransform().ScreenRect());
    return holes;
}

// The darkening is the grid that the holes' edges cut the screen into, less the cells inside a hole, with each row's
// neighbouring cells joined into one pane.
void TutorialMaskManager::OnLateUpdate() {
    // Not for the frame or two between one step of a guide and the next, which would flicker.
    _heldBackSeconds = IsEveryTouchHeldBack() ? _heldBackSeconds + Time::UnscaledDelta() : 0;
    Veil->SetActive(_heldBackSeconds > kVeilDelaySeconds);
    if (!MaskUi->IsActiveInHierarchy())
        return;
    for (const Ref<TutorialMaskArea>& area : _guideAreas)
        if (area->Object().IsActiveSelf())
            area->Follow();
    const std::vector<Rect> panes = PanesAround(Panes->GetComponent<RectTransform>()->ScreenRect(), Holes());
    while (_panes.size() < panes.size())
        _panes.push_back(Instantiate(PaneAsset, Panes, Activation::Active)->GetComponent<Image>());
    for (std::size_t i = 0; i < _panes.size(); ++i) {
        _panes[i]->Object().SetActive(i < panes.size());
        if (i < panes.size())
            TutorialUtility::SetWorldRect(_panes[i]->Rectangle(), panes[i]);
    }
}

// Hidden pieces of UI

std::vector<std::shared_ptr<TutorialUiControl>>& TutorialUiControl::AllControls() {
    return RunState<std::vector<std::shared_ptr<TutorialUiControl>>>();
}

std::shared_ptr<TutorialUiControl> TutorialUiControl::Create(const MaybeRef<SceneObject>& targetUI) {
    auto control = std::make_shared<TutorialUiControl>();
    control->_targetUI = targetUI;
    AllControls().push_back(control);
    if (!targetUI) {
        Log::Warning("新手引导需要控制的UI对象不存在！");
        return control;
    }
    if (const Ref<CanvasGroup> group = targetUI->GetComponent<CanvasGroup>()) {
        control->_canvasGroup = group;
        control->_originallyExistGroup = true;
        control->_originalAlpha = group->Alpha();
        control->_originalBlockRaycasts = group->BlocksRaycasts();
        control->_originalignoreParent = group->IgnoreParentGroups();
    } else {
        control->_canvasGroup = targetUI->AddComponent<CanvasGroup>();
    }
    control->_canvasGroup->SetIgnoreParentGroups(true);
    return control;
}

void TutorialUiControl::Hide() {
    if (!_canvasGroup)
        return;
    _tween.Kill();
    _canvasGroup->SetAlpha(kHiddenAlpha);
    _canvasGroup->SetBlocksRaycasts(false);
}

Routine TutorialUiControl::Show(float fadeTime) {
    if (!_canvasGroup)
        co_return;
    const std::shared_ptr<TutorialUiControl> self = shared_from_this(); // The guide's end may let go of it meanwhile.
    _tween.Kill();
    const Ref<CanvasGroup> group = _canvasGroup;
    _tween = Tweens::Value(group, group->Alpha(), 1.0f, fadeTime, [group](float alpha) {
                 group->SetAlpha(alpha);
             }).SetRealTime();
    group->SetBlocksRaycasts(true);
    co_await Until([this] { return !_tween.IsActive(); });
    _tween.Kill();
    _tween = {};
}

void TutorialUiControl::Release() {
    _tween.Kill();
    _tween = {};
    if (!_canvasGroup)
        return;
    if (_originallyExistGroup) {
        _canvasGroup->SetAlpha(_originalAlpha);
        _canvasGroup->SetBlocksRaycasts(_originalBlockRaycasts);
        _canvasGroup->SetIgnoreParentGroups(_originalignoreParent);
    } else {
        _canvasGroup->Object().RemoveComponent(*_canvasGroup);
    }
    _canvasGroup = {};
}

} // namespace Gaolwick
