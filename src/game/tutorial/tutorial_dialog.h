// The guide's voice: the dialog box with the secretary's portrait, whose lines are typed out with a sound, and the
// small tip bubble with a confirm button. Both run on real time, so they work while a guide has paused the game.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/audio/audio_source.h"
#include "engine/motion/animation_sequence.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/singleton.h"
#include "game/tutorial/tutorial_config.h"

namespace Gaolwick {

/// Types a label out: a tap completes it at once. Shared by the dialog box and the introduction pages.
class TextTyper {
public:
    /// Rich-text tags are not counted, and appear whole.
    void Start(const Engine::Ref<Engine::Text>& label, std::string_view text, float delay);
    void Complete();
    bool IsTyping() const { return _label && _isTyping; }
    /// Once a frame: advances the text and plays the typing sound every few characters.
    void Update();
    /// Characters shown when the sound last played.
    int SoundedCount() const { return _textCount; }

private:
    Engine::MaybeRef<Engine::Text> _label;
    bool _isTyping = false;
    double _elapsed = 0;
    float _delay = 0;
    int _textCount = 0;
};

class TutorialDialogManager final : public LevelManager<TutorialDialogManager> {
public:
    static Engine::Ref<TutorialDialogManager> Instance() { return Current(); }

    /// Shows the whole dialog and ends when the box has closed. The line list must not be empty.
    Engine::Routine StartDialog(const TutorialDialog& inConfig);
    void NextButtonOnClick();
    bool IsOpen() const { return _config != nullptr; }
    /// The line shown now, or -1.
    int DialogIndex() const { return _dialogIndex; }
    bool IsTyping() const { return _typer.IsTyping(); }
    /// The line as far as it has been typed.
    std::string_view Shown() const { return DialogueText->GetText(); }

    const Engine::Sprite& GetNpcSprite(DialogNPCState inState) const;
    void SetNpcSprite(DialogNPCState inState);
    void SetNpcPosition(DialogNPCPosition inPosition, Engine::Vec2 posOffset, Engine::Vec2 scaleOffset);
    void SetBlackOverlay(DialogBlackOverlayState inState);

    void OnCreate() override;
    void OnUpdate() override;

private:
    Engine::Routine NpcNameAnim(float showTime);
    Engine::Ref<Engine::Image> ImageOf(DialogNPCPosition position) const;

    Engine::Ref<Engine::Button> NextButton;
    Engine::Ref<Engine::Button> NextButton2;
    Engine::Ref<Engine::Text> DialogueText;
    Engine::Ref<Engine::SceneObject> NpcNameUi;
    Engine::Ref<Engine::SceneObject> NextMarker;
    Engine::Ref<Engine::AnimationSequence> DialogOpenAnim;
    Engine::Ref<Engine::AnimationSequence> NpcNameShowAnim;
    Engine::Ref<Engine::AnimationSequence> NpcNameHideAnim;
    Engine::Sprite NPCSprite_Idle;
    Engine::Sprite NPCSprite_Excited;
    Engine::Sprite NPCSprite_Serious;
    Engine::Sprite NPCSprite_Amazing;
    Engine::Sprite NPCSprite_Chortle;
    Engine::Sprite NPCSprite_Sad;
    Engine::Sprite NPCSprite_Upset;
    Engine::Ref<Engine::Image> NPCImage_Left;
    Engine::Ref<Engine::Image> NPCImage_Right;
    Engine::Ref<Engine::Image> NPCImage_Middle;
    Engine::Ref<Engine::SceneObject> BlackOverlay_Low;
    Engine::Ref<Engine::SceneObject> BlackOverlay_High;

    const TutorialDialog* _config = nullptr;
    int _dialogIndex = -1;
    AudioManager::Source _audio;
    AudioManager::Source _dialogAudio;
    bool _isNext = false;
    bool _isDialogEnd = false;
    TextTyper _typer;
    DialogBlackOverlayState _lastBlackOverlayState = DialogBlackOverlayState::None;
    DialogNPCPosition _lastNpcPosition = DialogNPCPosition::Middle;
    struct Placement {
        Engine::Vec2 position{0};
        Engine::Vec3 scale{1};
    };
    Placement _origin[3];
    Engine::TaskHandle _npcNameAnimTask;

    FIELDS(NextButton, NextButton2, DialogueText, NpcNameUi, NextMarker, DialogOpenAnim, NpcNameShowAnim,
           NpcNameHideAnim, NPCSprite_Idle, NPCSprite_Excited, NPCSprite_Serious, NPCSprite_Amazing, NPCSprite_Chortle,
           NPCSprite_Sad, NPCSprite_Upset, NPCImage_Left, NPCImage_Right, NPCImage_Middle, BlackOverlay_Low,
           BlackOverlay_High)
};

/// A bubble with a line and a confirm button, at a point of the screen.
class TutorialTipManager final : public LevelManager<TutorialTipManager> {
public:
    static Engine::Ref<TutorialTipManager> Instance() { return Current(); }

    /// `tipWorldPos` is a point of the screen; the offset is in canvas units.
    void Show(Engine::Vec3 tipWorldPos, std::string_view text, Engine::Vec2 tipScreenOffset, bool isScreenCenter);
    void Hide();
    bool IsConfirmed() const { return _isConfirmed; }
    /// Shown, and waiting for its confirm button.
    bool IsWaiting() const { return Object().IsActiveInHierarchy() && !_isConfirmed; }
    Engine::Ref<Engine::Button> ConfirmButton() const { return ConfirmBtn; }
    std::string_view Text() const { return TipText->GetText(); }

    void OnCreate() override;

private:
    Engine::Ref<Engine::RectTransform> TipRect;
    Engine::Ref<Engine::Button> ConfirmBtn;
    Engine::Ref<Engine::Text> TipText;
    Engine::Ref<Engine::AnimationSequence> tipOpenAnimation;
    bool _isConfirmed = false;

    FIELDS(TipRect, ConfirmBtn, TipText, tipOpenAnimation)
};

} // namespace Gaolwick
