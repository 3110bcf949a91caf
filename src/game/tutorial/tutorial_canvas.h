// What a guide lays over the screen: forwarding buttons with fingers, a darkening with holes, and pieces of UI that it
// hides and brings back. All of it lives on the tutorial canvas (content/templates/ui/TutorialCanvas.xml), above every
// page, and `TutorialManager::EndGuide` takes it all away.
#pragma once

#include "engine/core/math.h"
#include "engine/motion/tween.h"
#include "engine/scene/template.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/framework/singleton.h"
#include "game/tutorial/tutorial_config.h"

#include <memory>
#include <optional>

namespace Gaolwick {

/// Rectangles on the screen, in pixels from the bottom left, and the prison's bounds seen on it.
namespace TutorialUtility {
Engine::Rect GetWorldRect(const Engine::RectTransform& rectTransform);
/// For a rectangle anchored at one point of its parent.
void SetWorldRect(Engine::RectTransform& rectTransform, const Engine::Rect& worldRect);
/// The screen outline of the eight corners, as the main camera sees them.
Engine::Rect ToWorldRect(const Engine::Bounds& bounds);
} // namespace TutorialUtility

/// What a hole or a click area lies over: a piece of UI or a box in the prison, which it follows when the window
/// changes its size or the camera moves, or else a rectangle of the screen that stays where it was put.
class TutorialSpot {
public:
    TutorialSpot() = default;
    explicit TutorialSpot(const Engine::RectTransform& ui) : _ui(&ui) {}
    explicit TutorialSpot(const Engine::Bounds& box) : _box(box) {}
    /// The control together with the words that it shows, such as a round button's caption under it.
    static TutorialSpot WithWords(const Engine::RectTransform& ui);

    /// Where it lies on the screen now; empty for a fixed rectangle, or when what it followed is gone.
    std::optional<Engine::Rect> ScreenRect() const;
    /// Lays `rect` over it again when it has moved.
    void Follow(Engine::RectTransform& rect) const;
    /// The control that it follows; empty for a fixed rectangle or a place in the prison.
    Engine::Ref<const Engine::RectTransform> Ui() const { return _ui; }
    /// Whether it is a box in the prison.
    bool IsInPrison() const { return _box.has_value(); }

private:
    Engine::Ref<const Engine::RectTransform> _ui;
    std::optional<Engine::Bounds> _box;
    bool _withWords = false;
};

/// An invisible button over a control. It takes the touch first, and hands press, release, leave and click straight to
/// its target's handlers, with no hit test, so that the control reacts as if touched.
class TutorialButton final : public Engine::UiComponent, public Engine::PointerHandler {
public:
    Engine::Ref<Engine::SceneObject> FingerUi_Root;
    Engine::Ref<Engine::SceneObject> FingerUi_Effect;
    Engine::Ref<Engine::RectTransform> FingerUiBlueOutline_Effect;
    Engine::Ref<Engine::SceneObject> FingerUi_Up;
    Engine::Ref<Engine::SceneObject> FingerUi_Down;
    Engine::Ref<Engine::SceneObject> FingerUi_Left;
    Engine::Ref<Engine::SceneObject> FingerUi_Right;
    /// Receives the forwarded touches; empty for a plain click area.
    Engine::MaybeRef<Engine::SceneObject> Target;

    void ShowFinger(const TutorialFingerConfig& config);
    void HideFinger();
    /// Lies over `spot`, now and as it moves.
    void PlaceOver(const Engine::Rect& worldRect, const TutorialSpot& spot);
    void Follow() { _spot.Follow(Rectangle()); }
    /// Gives the target its leave, so that it does not stay pressed, and goes back to the pool.
    void Hide();
    /// Ends in the frame after a click that counted: one that the target's page took. A click area counts every one.
    Engine::Routine WaitClick();
    int Clicks() const { return _clicks; }
    /// Whether the target would take a touch now: its page has opened and nothing above it forbids input.
    bool DoesTargetTakeInput() const;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerClick(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;

    void OnCreate() override;
    void OnDisable() override;

private:
    /// The component of the target that handles touches: on its object, above it or else below it.
    Engine::PointerHandler* TargetHandler() const;
    Engine::Ref<Engine::SceneObject> FingerOf(FingerDirection direction) const;
    /// The screen rectangles of the words that the control shows, such as a round button's caption under it.
    std::vector<Engine::Rect> Labels() const;
    /// In the button's own units: the button, and the labels that stand beyond it.
    Engine::Rect LabelledArea(std::span<const Engine::Rect> labels) const;
    std::vector<Engine::Rect> LocalRects(std::span<const Engine::Rect> screenRects) const;
    /// Points the finger at the control as `config` asks, clear of the control's labels.
    void PlaceFinger(const TutorialFingerConfig& config, std::span<const Engine::Rect> labels);
    /// In the button's own units: where the hand may lie as it bobs.
    Engine::Rect HandBox(const TutorialFingerConfig& config) const;
    static std::vector<FingerDirection> FingerDirectionsToTry(FingerDirection configured);
    static bool IsUpright(FingerDirection direction);
    /// The shifts of the tip along the control's edge that a hand pointing the way of `direction` may take.
    std::vector<float> SlidesAlong(FingerDirection direction) const;
    /// The screen rectangles of the controls of the pages but this one.
    std::vector<Engine::Rect> OtherControls() const;
    /// The offset of `config` for a hand that points the way of `direction` instead.
    Engine::Vec2 OffsetFrom(const TutorialFingerConfig& config, FingerDirection direction) const;
    /// A hand that would lie over a label of the control touches it beyond that label instead.
    void PlaceFingerClearOf(const TutorialFingerConfig& config, std::span<const Engine::Rect> labels);
    /// Moves the hand onto the screen where it would be drawn wholly off it.
    void KeepHandInSight(const TutorialFingerConfig& config);
    /// The ring, unless it would cross a label: then a frame round the control and its labels.
    void ShowEffectClearOf(const TutorialFingerConfig& config, std::span<const Engine::Rect> labels);

    Engine::Vec3 _originScale{1};
    Engine::Vec2 _originWHEffectBlueOutline{0};
    int _clicks = 0;
    TutorialSpot _spot;

    FIELDS(FingerUi_Root, FingerUi_Effect, FingerUiBlueOutline_Effect, FingerUi_Up, FingerUi_Down, FingerUi_Left,
           FingerUi_Right)
};

/// The forwarding buttons, pooled.
class TutorialInputManager final : public LevelManager<TutorialInputManager> {
public:
    static Engine::Ref<TutorialInputManager> Instance() { return Current(); }

    void Show();
    void Hide();
    Engine::Ref<TutorialButton> AddClickArea(const Engine::Rect& worldRect);
    Engine::Ref<TutorialButton> AddClickArea(const Engine::RectTransform& rectTransform);
    Engine::Ref<TutorialButton> AddClickArea(const Engine::Bounds& bounds);
    Engine::Ref<TutorialButton> AddClickAreaAndSync(const Engine::Ref<Engine::SceneObject>& target);
    Engine::Ref<TutorialButton> GetOrCreateButton();
    const std::vector<Engine::Ref<TutorialButton>>& Buttons() const { return _buttons; }

    void OnLateUpdate() override;

private:
    Engine::Template ButtonAsset;
    std::vector<Engine::Ref<TutorialButton>> _buttons;

    FIELDS(ButtonAsset)
};

/// A hole in the darkening.
class TutorialMaskArea final : public Engine::UiComponent {
public:
    Engine::RectTransform& RectTransform() const { return Rectangle(); }
    void UpdateRect(const Engine::RectTransform& targetUi);
    /// Opens over `spot`, now and as it moves.
    void PlaceOver(const Engine::Rect& worldRect, const TutorialSpot& spot);
    void Follow() { _spot.Follow(Rectangle()); }
    void Hide();

private:
    TutorialSpot _spot;
};

/// Darkens the screen but for its holes. The darkening is drawn as the panes between the holes, and takes no touch.
class TutorialMaskManager final : public LevelManager<TutorialMaskManager> {
public:
    static Engine::Ref<TutorialMaskManager> Instance() { return Current(); }

    void Show();
    void Hide();
    Engine::Ref<TutorialMaskArea> Emphasize(const Engine::Rect& worldRect);
    Engine::Ref<TutorialMaskArea> Emphasize(const Engine::RectTransform& rectTransform);
    Engine::Ref<TutorialMaskArea> Emphasize(const Engine::Bounds& bounds);
    Engine::Ref<TutorialMaskArea> GetOrCreateGuideArea();
    bool IsShown() const;
    /// The holes that are open now, on the screen.
    std::vector<Engine::Rect> Holes() const;

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    /// Whether the guide's blockers hold every touch back while neither its dialog, which a tap goes on, nor a finger,
    /// a hole or the tip shows where to touch.
    static bool IsEveryTouchHeldBack();

    Engine::Ref<Engine::SceneObject> MaskUi;
    Engine::Ref<Engine::SceneObject> Panes;
    Engine::Ref<Engine::SceneObject> Veil;
    Engine::Template MaskAreaAsset;
    Engine::Template PaneAsset;
    std::vector<Engine::Ref<TutorialMaskArea>> _guideAreas;
    std::vector<Engine::Ref<Engine::Image>> _panes;
    double _heldBackSeconds = 0;

    FIELDS(MaskUi, Panes, Veil, MaskAreaAsset, PaneAsset)
};

/// Hides one piece of UI (nearly transparent and untouchable) and brings it back, whatever the groups above it say.
class TutorialUiControl : public std::enable_shared_from_this<TutorialUiControl> {
public:
    /// Every control made since the last guide ended.
    static std::vector<std::shared_ptr<TutorialUiControl>>& AllControls();
    /// A missing target is warned about; the control then does nothing.
    static std::shared_ptr<TutorialUiControl> Create(const Engine::MaybeRef<Engine::SceneObject>& targetUI);

    Engine::MaybeRef<Engine::SceneObject> TargetUI() const { return _targetUI; }
    void Hide();
    /// Fades in over real seconds; touchable at once.
    Engine::Routine Show(float fadeTime);
    void Release();

private:
    Engine::MaybeRef<Engine::SceneObject> _targetUI;
    Engine::MaybeRef<Engine::CanvasGroup> _canvasGroup;
    bool _originallyExistGroup = false;
    float _originalAlpha = 1;
    bool _originalBlockRaycasts = true;
    bool _originalignoreParent = false;
    Engine::Tween _tween;
};

} // namespace Gaolwick
