// Controls that can be pressed. Both classes are meant to be derived from; an override calls its base.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"

namespace Engine {

/// A finger neither hovers nor selects, so the engine itself only enters `Normal`, `Pressed` and `Disabled`.
DESCRIBED_ENUM(SelectionState, Normal, Highlighted, Pressed, Selected, Disabled);

/// `Tint` draws the whole control a little smaller and darker while pressed, without touching its transform, and greys
/// its pictures while disabled. `SpriteSwap` shows the state's sprite in the target image.
DESCRIBED_ENUM(Transition, None, Tint, SpriteSwap);

class Selectable : public UiComponent, public PointerHandler {
public:
    /// The control's own switch. Only this one gives the disabled look.
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool isInteractable);
    /// Its own switch and those of the canvas groups above it.
    bool IsInteractable() const { return _interactable && Rectangle().GroupsAllowInteraction(); }

    SelectionState CurrentState() const;
    /// The image named by `targetImage`, or else the one on its own object. May be empty.
    Ref<Image> TargetImage() const;
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    /// Real seconds that a change of look takes.
    float FadeDuration() const { return _fadeDuration; }
    /// None for a state without a sprite of its own.
    Sprite SpriteOf(SelectionState state) const;

    /// How the canvas draws the control's subtree at this moment.
    struct Look {
        float scale = 1;
        float brightness = 1;
        bool isGreyed = false;
    };
    Look CurrentLook() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

    void OnBuilt() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Called whenever the state changes, and instantly on enabling.
    virtual void DoStateTransition(SelectionState state, bool instant);

private:
    void RefreshState();
    float PressDepth() const;

    bool _interactable = true;
    Transition _transition = Transition::Tint;
    MaybeRef<Image> _targetImage;
    float _fadeDuration = 0.1f;
    float _pressShrink = 0.05f;
    float _pressDarken = 0.12f;
    bool _greyWhenDisabled = true;
    Sprite _pressedSprite;
    Sprite _selectedSprite;
    Sprite _disabledSprite;

    bool _isHeld = false;
    bool _isFingerInside = false;
    SelectionState _state = SelectionState::Normal;
    SelectionState _shownState = SelectionState::Normal;
    float _depthAtChange = 0;
    double _changeTime = 0;

    FIELDS(_interactable, _transition, _targetImage, _fadeDuration, _pressShrink, _pressDarken, _greyWhenDisabled,
           _pressedSprite, _selectedSprite, _disabledSprite)
};

class Button : public Selectable {
public:
    Event<> onClick;

    /// Fires `onClick` if the button is active and interactable.
    void Press();

    void OnPointerClick(const PointerEvent&) override { Press(); }
};

} // namespace Engine
