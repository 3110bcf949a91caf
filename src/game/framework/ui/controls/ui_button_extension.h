// The kit's button: a plain button with events for every part of a touch, and a few more ways to look pressed.
// It makes no sound. Its timings run in scaled time, its looks in real time.
#pragma once

#include "engine/motion/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Gaolwick {

/// The looks of a button. Several buttons can share them through a JSON asset, named by their `preset`.
struct UIButtonExtensionPreset {
    bool grayWhenPress = true; ///< A dark copy of the image fades in over the button while it is pressed.
    float grayAlpha = 0.5f;
    bool applySpriteState = false; ///< Shows the states' sprites, whatever the transition is.
    bool scaleTransition = false;
    Engine::Vec3 normalScale{1};
    Engine::Vec3 highlightedScale{1};
    Engine::Vec3 pressedScale{1};
    Engine::Vec3 selectedScale{1};
    Engine::Vec3 disabledScale{1};

    FIELDS(grayWhenPress, grayAlpha, applySpriteState, scaleTransition, normalScale, highlightedScale, pressedScale,
           selectedScale, disabledScale)
};

class UIButtonExtension : public Engine::Button {
public:
    Engine::Event<> onDown;
    Engine::Event<> onUp;
    Engine::Event<> onEnter;
    Engine::Event<> onExit;
    /// On the second press. Neither this nor a long press takes the place of the click.
    Engine::Event<> onDoubleClick;
    Engine::Event<> onLongClick;
    /// With the long press, and then faster and faster while the button is held.
    Engine::Event<> onLongClickUpdate;

    float onLongWaitTime = 1.5f;
    /// Repeats the long press at a steady pace, in place of onLongClickUpdate.
    bool onLongContinue = false;
    float onLongUpdateTime = 1.5f;
    float onLongUpdateMinTime = 0.5f;
    float onLongAccelerateTime = 0.2f;
    float onDoubleClickTime = 0.5f;

    bool IsDown() const { return _isPointerDown; }
    bool IsEnter() const { return _isPointerInside; }

    /// The child named "Text", or else the first child's label. May be empty.
    Engine::Ref<Engine::Text> Label() const;
    std::string GetText() const;
    void SetText(std::string_view text);

    /// Takes the looks from the preset. Logs an error when there is none.
    void ApplyPreset();
    void ButtonDownOfZoom();
    void ButtonUpOfZoom();

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnPointerEnter(const Engine::PointerEvent& event) override;
    void OnPointerExit(const Engine::PointerEvent& event) override;
    void OnBuilt() override;
    void OnDisable() override;

    template <class Visitor>
    void VisitFields(Visitor&& visitor) {
        Button::VisitFields(visitor);
        _looks.VisitFields(visitor);
        Engine::Detail::VisitNamed(visitor,
                                   "preset, grayLayerOffset, onLongWaitTime, onLongContinue, onLongUpdateTime, "
                                   "onLongUpdateMinTime, onLongAccelerateTime, onDoubleClickTime",
                                   _preset, _grayLayerOffset, onLongWaitTime, onLongContinue, onLongUpdateTime,
                                   onLongUpdateMinTime, onLongAccelerateTime, onDoubleClickTime);
    }

protected:
    void DoStateTransition(Engine::SelectionState state, bool instant) override;

private:
    bool IsUsable() const { return IsActiveAndEnabled() && IsInteractable(); }
    bool IsHeld() const { return _isPointerDown && IsUsable(); }
    void Down();
    Engine::Routine WatchLongPress();
    void FadeGrayMask(bool isPressed, float seconds);
    void CreateGrayMask();
    void ScaleTo(Engine::SelectionState state, float seconds);

    UIButtonExtensionPreset _looks;
    std::string _preset;
    /// How many of the last children stay above the grey mask.
    int _grayLayerOffset = 0;

    Engine::Ref<Engine::Image> _grayMask;
    Engine::Tween _scaleTween;
    Engine::TaskHandle _longPress;
    std::optional<double> _lastPressTime;
    bool _isPointerDown = false;
    bool _isPointerInside = false;
};

} // namespace Gaolwick
