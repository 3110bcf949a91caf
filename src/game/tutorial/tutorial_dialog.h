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

/// How the box and the portraits stand in the dialog's frame, in canvas units, as the page draws them.
struct DialogShape {
    /// The box's distances from the frame's left, right and bottom edges, and its height.
    float boxLeft = 0, boxRight = 0, boxBottom = 0, boxHeight = 0;
    /// Each portrait's rectangle (in the order of `DialogNPCPosition`) from the frame's bottom left, bottom right or
    /// bottom middle, whichever it is anchored to.
    Engine::Rect portraits[3];
};

/// Where the dialog stands: the frame spans the screen from `left` to `right`, along the bottom or along the top, and
/// the portrait stands above the box or inside it, at the box's left or right end.
struct DialogPlacement {
    float left = 0, right = 0;
    bool isTop = false;
    bool isPortraitInBox = false;
    bool operator==(const DialogPlacement&) const = default;
};

/// The portrait that shows: one in the box stands at an end of it, never in the middle of the text.
DialogNPCPosition ShownPortrait(DialogNPCPosition position, const DialogPlacement& placement);
/// The rectangles that the box and the portrait cover, from the canvas's bottom left.
std::vector<Engine::Rect> DialogFootprint(const DialogShape& shape, DialogNPCPosition position,
                                          const DialogPlacement& placement, Engine::Vec2 canvas);
/// The first of these that covers none of `keepClear`: along the bottom as drawn; along the bottom with the portrait in
/// the box; beside what is to be kept clear, where the window is wide enough; along the top with the portrait in the
/// box. When each covers some, the one that covers least.
DialogPlacement PlaceDialog(const DialogShape& shape, DialogNPCPosition position, Engine::Vec2 canvas,
                            const std::vector<Engine::Rect>& keepClear);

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
    /// Where the box and the portrait stand now.
    const DialogPlacement& Placement() const { return _placement; }
    /// What the dialog keeps clear of, on the screen: the holes of the darkening and the controls that a finger
    /// points at, or else the body of the window or popup on top.
    std::vector<Engine::Rect> KeepClear() const;

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Moves the frame, the portrait and the text's margins to where they keep clear of what the guide shows.
    void Place();
    /// Fits the text into the box beside a portrait that stands in it.
    void FitText(const DialogPlacement& placement);
    Engine::Routine NpcNameAnim(float showTime);
    Engine::Ref<Engine::Image> ImageOf(DialogNPCPosition position) const;

    Engine::Ref<Engine::RectTransform> Frame;
    Engine::Ref<Engine::RectTransform> Box;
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
    struct Origin {
        Engine::Vec2 position{0};
        Engine::Vec3 scale{1};
    };
    Origin _origin[3];
    DialogShape _shape;
    DialogPlacement _placement;
    Engine::Vec2 _boxRest{0};
    /// The text's margins as drawn: its anchored position and size delta.
    Engine::Vec2 _textPosition{0}, _textSizeDelta{0};
    Engine::TaskHandle _npcNameAnimTask;

    FIELDS(Frame, Box, NextButton, NextButton2, DialogueText, NpcNameUi, NextMarker, DialogOpenAnim, NpcNameShowAnim,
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
