// The speed-up on the main page: a dial to hold, its power bar, a tip about the power, and the entry to the super
// speed-up. AccelerateManager keeps the state that it shows.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/framework/ui/controls/ui_button_extension.h"

namespace Gaolwick {

// Everything stored here concerns the display, apart from `_isHeld`, which remembers a boost that
// this unit has asked for and still has to end.
class AccelerationUnit : public Engine::Component {
public:
    /// The main page calls these before it opens and before it closes.
    void OnOpen();
    // Can run twice for one closing, from the page and from OnDisable. That does no harm, because
    // the hold and the sound are each cleared as they are ended.
    void OnClose();

    /// Degrees a second.
    float DialSpeed() const { return _baseImageSpeed; }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override { OnClose(); }

private:
    // None means that the tip is fading out or gone, not that its text is empty.
    enum class Tip { None, PowerLow, Recover };

    void OnPointDown();
    void OnPointUp();
    void OnAdClicked();
    void OnAccelerationStart();
    Engine::Routine FlashFullBar();

    void RefreshState();
    void ShowSuperMode(bool isSuper);
    void UpdateTip();
    void ShowTip(Tip tip);
    void TurnDial();
    void StopSound();

    // No method of this class assigns the references listed in FIELDS, yet most are used without a
    // check, so they must be set before OnCreate runs.
    Engine::Ref<UIButtonExtension> _dialButton;
    Engine::Ref<Engine::SceneObject> _baseImageTrans;
    Engine::Ref<Engine::SceneObject> _buttonNormalImage;
    Engine::Ref<Engine::SceneObject> _buttonAccImage;
    // The marks for the normal and the super look. Only one of them is active at a time.
    Engine::Ref<Engine::RectTransform> _doubleImage;
    Engine::Ref<Engine::RectTransform> _fivefoldImage;
    Engine::Ref<Engine::AnimationSequence> _animDoubleImgShake;
    Engine::Ref<Engine::Image> _imageProgress;
    Engine::Ref<Engine::UiParticles> _effectProgressBarHighLight;
    Engine::Ref<Engine::UiParticles> _effectProgressBarHighLightWhenFull;
    Engine::Ref<Engine::UiParticles> _effectDialHighLight;
    Engine::Ref<Engine::UiParticles> _effectProgressBarFire;

    Engine::Ref<Engine::Button> _btnAd;
    Engine::Ref<Engine::Text> _textAd;
    Engine::Ref<Engine::SceneObject> _textImage;
    Engine::Ref<Engine::SceneObject> _objEffectBlinkAccAdBtn;

    Engine::Ref<Engine::CanvasGroup> _tipCanvasGroup;
    Engine::Ref<Engine::AnimationSequence> _animTips;
    Engine::Ref<Engine::Text> _tipText;

    // The top speed in degrees a second, here two turns, and below it the gain or loss of speed
    // per second.
    float _baseImageMaxSpeed = 720;
    float _baseImageAccSpeed = 400;

    Tip _tip = Tip::None;
    // Seconds for which the low-power tip has been up. It does not advance during the other tips.
    float _powerLowTimeCount = 0;
    float _baseImageSpeed = 0;
    float _dialAngle = 0;
    Engine::Vec2 _accButtonDefaultPos{0};
    // True from this unit's StartGameAccelerate call until its matching EndGameAccelerate call.
    bool _isHeld = false;
    // Empty while no loop plays. OnAccelerationStart relies on that to avoid a second loop, so
    // StopSound must clear it.
    Engine::Ref<Engine::AudioSource> _speedUpAudioSource;

    FIELDS(_dialButton, _baseImageTrans, _buttonNormalImage, _buttonAccImage, _doubleImage, _fivefoldImage,
           _animDoubleImgShake, _imageProgress, _effectProgressBarHighLight, _effectProgressBarHighLightWhenFull,
           _effectDialHighLight, _effectProgressBarFire, _btnAd, _textAd, _textImage, _objEffectBlinkAccAdBtn,
           _tipCanvasGroup, _animTips, _tipText, _baseImageMaxSpeed, _baseImageAccSpeed)
};

} // namespace Gaolwick
