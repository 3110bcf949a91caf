/*
 * Runs the guide's dialog box and a separate tip that waits for a confirming press. StartDialog is
 * a coroutine that spans one conversation: it opens the box, gives each line to a TextTyper, moves
 * on when a button press has set a flag, and closes the box. Beside it, OnUpdate advances the
 * typing and places the box again while a conversation is open. Placing gathers what must stay
 * visible, compares candidate places by the area they cover, then moves the frame, the portrait
 * and the text. OnCreate must run first, because these steps start from the positions it records.
 */
#include "game/tutorial/tutorial_dialog.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page.h"
#include "game/tutorial/tutorial_canvas.h"

#include <limits>

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialDialogManager);
REGISTER_COMPONENT(TutorialTipManager);

namespace {
// Passed to StopSound for voices and for the box's own sound, so that stepping on quickly fades
// them instead of cutting them off.
constexpr float kVoiceFadeSeconds = 0.3f;
/// A box narrower than this, in canvas units, wraps a guide's longer lines too often to stand beside anything.
constexpr float kNarrowestBoxBeside = 460;
/// Between a portrait in the box and the text.
constexpr float kPortraitGap = 8;
/// Between a box that stands beside what it keeps clear of and that, beyond the box's own margin: a window's frame
/// lies outside its body.
constexpr float kBesideGap = 24;

// The check matters because the sides of an inverted rectangle can both be negative: -10 by -5
// would multiply to an overlap of 50 where there is none.
float Area(const Rect& rect) {
    return rect.IsEmpty() ? 0 : rect.Width() * rect.Height();
}

// A score for comparing places rather than a true area: where two rectangles to keep clear
// overlap, the shared part counts twice. It is 0 when nothing is touched.
float Covered(const std::vector<Rect>& footprint, const std::vector<Rect>& keepClear) {
    float covered = 0;
    for (const Rect& part : footprint)
        for (const Rect& clear : keepClear)
            covered += Area(part.Intersection(clear));
    return covered;
}

/// Where a rectangle stands in its parent, from the parent's bottom left, at that anchored position.
Rect InParent(const RectTransform& rect, Vec2 position) {
    // Without a parent the anchors contribute nothing and the position alone counts.
    const Vec2 parent = rect.Parent() ? rect.Parent()->Size() : Vec2(0);
    const Rect& anchors = rect.Anchors();
    // The pivot's place comes first, then the edges around it. In a parent 1000 wide, with anchors
    // from 0 to 1, a pivot of 0.5 and position 0, the pivot is at 500; a width of 800 then runs
    // from 100 to 900.
    const Vec2 pivot = anchors.min * parent + anchors.Size() * rect.Pivot() * parent + position;
    return {pivot - rect.Pivot() * rect.Size(), pivot + (1.0f - rect.Pivot()) * rect.Size()};
}

/// How far a portrait rises or falls to stand in the middle of the box's height.
float LiftIntoBox(const DialogShape& shape, const Rect& portrait) {
    // With the box from 40 to 240 and a portrait 120 high starting at 0, the lift is 40 + 40 - 0 =
    // 80. The portrait then spans 80 to 200, with 40 free above and below.
    return shape.boxBottom + (shape.boxHeight - portrait.Height()) / 2 - portrait.min.y;
}

// At the top, the box keeps the margin that it has at the bottom. On a canvas 1080 high, with a
// margin of 40 and a box height of 200, the frame starts at 800, so the box spans 840 to 1040 and
// leaves 40 above it.
float FrameBottom(const DialogShape& shape, const DialogPlacement& placement, Vec2 canvas) {
    return placement.isTop ? canvas.y - 2 * shape.boxBottom - shape.boxHeight : 0;
}
} // namespace

// Placing the dialog

DialogNPCPosition ShownPortrait(DialogNPCPosition position, const DialogPlacement& placement) {
    // Inside the box a portrait in the middle would split the text, so it goes to the left. The
    // footprint, the drawing and the text fitting all ask here, which keeps what is measured the
    // same as what is shown.
    return placement.isPortraitInBox && position == DialogNPCPosition::Middle ? DialogNPCPosition::Left : position;
}

// Works on numbers alone, so a place can be judged before anything on screen moves. The result is
// in canvas units from the bottom left.
std::vector<Rect> DialogFootprint(const DialogShape& shape, DialogNPCPosition position,
                                  const DialogPlacement& placement, Vec2 canvas) {
    const float bottom = FrameBottom(shape, placement, canvas);
    const Rect box{{placement.left + shape.boxLeft, bottom + shape.boxBottom},
                   {placement.right - shape.boxRight, bottom + shape.boxBottom + shape.boxHeight}};
    const DialogNPCPosition shown = ShownPortrait(position, placement);
    const Rect& portrait = shape.portraits[static_cast<int>(shown)];
    // The stored portrait rectangles are relative to their anchors, so the frame's left edge,
    // right edge or middle has to be added back for the candidate being tested.
    const float anchor = shown == DialogNPCPosition::Left    ? placement.left
                         : shown == DialogNPCPosition::Right ? placement.right
                                                             : (placement.left + placement.right) / 2;
    const Vec2 shift{anchor, bottom + (placement.isPortraitInBox ? LiftIntoBox(shape, portrait) : 0)};
    return {box, {portrait.min + shift, portrait.max + shift}};
}

// Tries places in order of preference and takes the first that covers nothing: the plain full
// width at the bottom, a full-width variant, the space beside what must stay visible, and last the
// top with the portrait in the box. If all of them cover something, the one that covers least
// wins.
DialogPlacement PlaceDialog(const DialogShape& shape, DialogNPCPosition position, Vec2 canvas,
                            const std::vector<Rect>& keepClear) {
    const Rect screen{Vec2(0), canvas};
    std::vector<Rect> clear;
    // Cuts each rectangle to the screen and drops those wholly outside. Otherwise a button
    // scrolled out of view would stretch the bounds below and take away room beside them.
    for (const Rect& rect : keepClear)
        if (const Rect shown = rect.Intersection(screen); !shown.IsEmpty())
            clear.push_back(shown);

    std::vector<DialogPlacement> candidates{{0, canvas.x, false, false}, {0, canvas.x, false, true}};
    if (!clear.empty()) {
        Rect all = clear.front();
        for (const Rect& rect : clear)
            all = {glm::min(all.min, rect.min), glm::max(all.max, rect.max)};
        DialogPlacement left{0, all.min.x - kBesideGap, false, false};
        DialogPlacement right{all.max.x + kBesideGap, canvas.x, false, false};
        // The wider side is tried first. With bounds from 600 to 1300 on a canvas 1920 wide, the
        // left side has 576 and the right 596, so they swap. With box margins of 60 on both sides,
        // 476 is left on the right, which passes the minimum of 460, and 456 on the left, which is
        // dropped.
        if (right.right - right.left > left.right - left.left)
            std::swap(left, right);
        for (const DialogPlacement& beside : {left, right})
            if (beside.right - beside.left - shape.boxLeft - shape.boxRight >= kNarrowestBoxBeside)
                candidates.push_back(beside);
    }
    candidates.push_back({0, canvas.x, true, true});

    DialogPlacement best = candidates.front();
    float least = std::numeric_limits<float>::infinity();
    for (const DialogPlacement& candidate : candidates) {
        const float covered = Covered(DialogFootprint(shape, position, candidate, canvas), clear);
        // An exact comparison works here, since rectangles that don't meet add a literal 0. With
        // nothing to keep clear, this returns the first candidate straight away.
        if (covered == 0)
            return candidate;
        // Strictly less, so a tie goes to the earlier and preferred place.
        if (covered < least) {
            least = covered;
            best = candidate;
        }
    }
    return best;
}

// Typing

void TextTyper::Start(const Ref<Text>& label, std::string_view text, float delay) {
    // The label gets the whole text at once and then hides it; typing just raises the number of
    // visible characters. The closing Update sets the first count in the same frame. An empty text
    // is complete at that point, even if a delay was given.
    _label = label;
    label->SetText(text);
    label->SetVisibleCount(0);
    _isTyping = true;
    _elapsed = 0;
    _delay = delay;
    _textCount = 0;
    Update();
}

// Also called by a press during typing and at the end of a dialog, so it has to cope with a typer
// that has no label yet. A count of -1 shows all the characters.
void TextTyper::Complete() {
    if (_label)
        _label->SetVisibleCount(-1);
    _isTyping = false;
}

void TextTyper::Update() {
    if (!IsTyping())
        return;
    // Unscaled time keeps the text moving when the game is slowed or paused.
    _elapsed += Time::UnscaledDelta();
    const int total = _label->CharacterCount();
    const double typing = _elapsed - _delay;
    // At a speed of 20, half a second after the delay gives 10 characters. The count comes from
    // the total time and not from a step per frame, so a slow frame catches up.
    const int shown = typing <= 0 ? 0 : static_cast<int>(typing * UIConfig::Instance().TextAnimSpeed);
    if (shown >= total)
        return Complete();
    _label->SetVisibleCount(shown);
    // At least 1: with an interval of 0 the test below would pass on each frame, and the sound
    // would repeat even when no character had appeared.
    const int step = std::max(1, GameConfig::Instance().TextAudioInterval);
    // Counts from the last sound. With a step of 3, a jump from 2 to 8 characters plays one sound,
    // and the next comes at 11.
    if (shown >= _textCount + step) {
        AudioManager::PlaySound(AudioConfig::Instance().TextShowUp);
        _textCount = shown;
    }
}

// The dialog box

void TutorialDialogManager::OnCreate() {
    // Both buttons share one handler, so either of them finishes or passes a line.
    NextButton->onClick.Add(this, &TutorialDialogManager::NextButtonOnClick);
    NextButton2->onClick.Add(this, &TutorialDialogManager::NextButtonOnClick);
    for (const DialogNPCPosition position :
         {DialogNPCPosition::Left, DialogNPCPosition::Right, DialogNPCPosition::Middle}) {
        const Ref<Image> image = ImageOf(position);
        // Taken before any dialog has moved the portraits. Later changes start from these values,
        // so offsets from one dialog don't add up with those of the next.
        _origin[static_cast<int>(position)] = {image->Rectangle().AnchoredPosition(), image->Object().LocalScale()};
    }
    _boxRest = Box->AnchoredPosition();
    const Ref<RectTransform> text = DialogueText->GetComponent<RectTransform>();
    _textPosition = text->AnchoredPosition();
    _textSizeDelta = text->SizeDelta();
}

// Gives the rectangles, in screen pixels, that the box should not cover, from the first source
// that has any: what the guide points at, then the topmost window or popup, then lines on an open
// sheet. An empty result leaves the box in its usual place.
std::vector<Rect> TutorialDialogManager::KeepClear() const {
    std::vector<Rect> clear;
    if (const Ref<TutorialMaskManager> mask = TutorialMaskManager::Instance(); mask && mask->IsShown())
        clear = mask->Holes();
    if (const Ref<TutorialInputManager> input = TutorialInputManager::Instance();
        input && input->Object().IsActiveInHierarchy())
        for (const Ref<TutorialButton>& button : input->Buttons())
            if (button && button->Object().IsActiveInHierarchy())
                clear.push_back(button->Rectangle().ScreenRect());
    if (!clear.empty())
        return clear;
    // Nothing is pointed at: the guide speaks of the window that it has opened, or that the player has.
    const Ref<UIManager> pages = UIManager::Instance();
    const Ref<UIPage> top = pages ? pages->GetPageTopmost() : nullptr;
    if (top && (top->Layer == UILayerType::Window || top->Layer == UILayerType::Popup)) {
        // A panel that its page names for itself is known by its roof.
        Ref<SceneObject> panel = top->Object().FindDescendant("Panel");
        if (const Ref<SceneObject> roof = panel ? nullptr : top->Object().FindDescendant("Roof"))
            panel = roof->Parent();
        if (panel) {
            // The body is preferred to the whole panel because it is the part that is read; a
            // panel without one is kept clear as a whole.
            const Ref<SceneObject> body = panel->Find("Body");
            if (const Ref<RectTransform> rect = (body ? body : panel)->GetComponent<RectTransform>())
                clear.push_back(rect->ScreenRect());
        }
        // Returns even if no panel was found, so a sheet underneath is not considered while a
        // window or popup is on top.
        return clear;
    }
    // Or of what is said on a sheet under it, such as a hearing's lines, which the player must be able to read.
    if (pages)
        for (const UIPageID id : pages->GetAllOpenedPageIDHistory()) {
            const Ref<UIPage> page = pages->GetPage(id);
            const Ref<SceneObject> sheet = page && ScreenAreas::IsShown(page->Object())
                                               ? ScreenAreas::DescendantOf(page->Object(), "Sheet")
                                               : nullptr;
            const Ref<SceneObject> lines = sheet ? sheet->Find("Lines") : nullptr;
            if (lines && lines->IsActiveInHierarchy())
                clear.push_back(lines->GetComponent<RectTransform>()->ScreenRect());
        }
    return clear;
}

void TutorialDialogManager::Place() {
    const RectTransform& root = *Object().GetComponent<RectTransform>();
    const Vec2 canvas = root.Size();
    // A canvas without a size can't be laid out, and its width and height are divisors further
    // down.
    if (canvas.x <= 0 || canvas.y <= 0)
        return;
    // The shape as drawn, whatever the frame and the opening animation have done to it.
    const Rect box = InParent(*Box, _boxRest);
    const Vec2 frame = Frame->Size();
    _shape.boxLeft = box.min.x;
    _shape.boxRight = frame.x - box.max.x;
    _shape.boxBottom = box.min.y;
    _shape.boxHeight = box.Height();
    for (const DialogNPCPosition position :
         {DialogNPCPosition::Left, DialogNPCPosition::Right, DialogNPCPosition::Middle}) {
        const RectTransform& image = ImageOf(position)->Rectangle();
        const Rect drawn = InParent(image, _origin[static_cast<int>(position)].position);
        // Taking the anchor off leaves a shape that does not depend on the frame's present size,
        // which DialogFootprint can then set against another frame.
        const Vec2 anchor = image.Anchors().min * frame;
        _shape.portraits[static_cast<int>(position)] = {drawn.min - anchor, drawn.max - anchor};
    }

    const Rect screen = root.ScreenRect();
    std::vector<Rect> clear;
    for (const Rect& rect : KeepClear()) {
        // A screen's pixels to the canvas's units, from its bottom left.
        const Vec2 scale = canvas / screen.Size();
        // For a screen of 2560 by 1440 pixels on a canvas of 1920 by 1080 the scale is 0.75, so
        // pixel 1000 from the left becomes 750.
        clear.push_back({(rect.min - screen.min) * scale, (rect.max - screen.min) * scale});
    }
    const DialogPlacement placement = PlaceDialog(_shape, _lastNpcPosition, canvas, clear);
    const float bottom = FrameBottom(_shape, placement, canvas);
    const Vec2 min{placement.left / canvas.x, bottom / canvas.y};
    const Vec2 max{placement.right / canvas.x, 1};
    // Compared separately from the placement below, because the anchors also depend on the
    // canvas's height: a resize can change them while the placement stays equal.
    if (Frame->Anchors() != Rect{min, max})
        Frame->SetAnchors(min, max);
    // Place runs on each frame of a dialog; with the same placement, the portrait and the text can
    // stay as they are.
    if (placement == _placement)
        return;
    // Stored before SetNpcPosition, which reads it to decide which portrait to show and how far to
    // lift it.
    _placement = placement;
    if (_config)
        SetNpcPosition(_lastNpcPosition, _config->PosOffset, _config->ScaleOffset);
    FitText(placement);
}

// A portrait in the box pushes the text aside.
void TutorialDialogManager::FitText(const DialogPlacement& placement) {
    RectTransform& text = *DialogueText->GetComponent<RectTransform>();
    // Starts again from the drawn size and position, so that pushes from earlier placements don't
    // add up.
    text.SetSizeDelta(_textSizeDelta);
    text.SetAnchoredPosition(_textPosition);
    if (!placement.isPortraitInBox)
        return;
    const DialogNPCPosition shown = ShownPortrait(_lastNpcPosition, placement);
    const Rect& portrait = _shape.portraits[static_cast<int>(shown)];
    const Rect margins = InParent(text, _textPosition);
    const float pivot = text.Pivot().x;
    if (shown == DialogNPCPosition::Left) {
        // How far the portrait reaches past the text's left edge, measured inside the box. With
        // the portrait ending at 260, a box margin of 60, a gap of 8 and text starting at 40, the
        // push is 260 - 60 + 8 - 40 = 168.
        const float push = portrait.max.x - _shape.boxLeft + kPortraitGap - margins.min.x;
        if (push > 0) {
            text.SetSizeDelta(_textSizeDelta - Vec2(push, 0));
            // Narrowing works around the pivot, so the text must also shift to hold its far edge
            // still. With a push of 168 and a pivot of 0.5 it moves 84 to the right: the left edge
            // moves by 168 and the right edge stays.
            text.SetAnchoredPosition(_textPosition + Vec2(push * (1 - pivot), 0));
        }
    } else {
        // The mirror of the left side. Here the portrait's rectangle is relative to the frame's
        // right edge, so its minimum is negative inside the frame and is negated to give a
        // distance.
        const float push = -portrait.min.x - _shape.boxRight + kPortraitGap - (Box->Size().x - margins.max.x);
        if (push > 0) {
            text.SetSizeDelta(_textSizeDelta - Vec2(push, 0));
            text.SetAnchoredPosition(_textPosition - Vec2(push * pivot, 0));
        }
    }
}

Ref<Image> TutorialDialogManager::ImageOf(DialogNPCPosition position) const {
    switch (position) {
    case DialogNPCPosition::Left:
        return NPCImage_Left;
    case DialogNPCPosition::Right:
        return NPCImage_Right;
    default:
        return NPCImage_Middle;
    }
}

void TutorialDialogManager::OnUpdate() {
    // Repeated on each frame because the things to keep clear can move, open or close while a line
    // is on screen.
    if (_config)
        Place();
    _typer.Update();
    // The marker tells the player that the next press moves on; during typing a press would just
    // finish the line.
    NextMarker->SetActive(_config && !_typer.IsTyping());
}

// The config is held by reference across frames, so the caller must keep it alive until the
// routine ends. The index, the flags and the sounds are members, so two dialogs must not run at
// once. DelayTime is not waited for here.
Routine TutorialDialogManager::StartDialog(const TutorialDialog& inConfig) {
    _isDialogEnd = false;
    _config = &inConfig;
    _dialogIndex = -1;
    _isNext = true;
    NpcNameUi->SetActive(inConfig.IsShowNpcName);
    Object().SetActive(true);
    if (inConfig.Audio)
        _audio = AudioManager::PlaySound(inConfig.Audio);
    SetBlackOverlay(inConfig.BlackOverlayState);
    SetNpcPosition(inConfig.NpcPosition, inConfig.PosOffset, inConfig.ScaleOffset);
    Place();
    DialogueText->SetText("");
    DialogOpenAnim->PlayForward();
    if (inConfig.IsShowNpcName) {
        // A name animation left from an earlier dialog would otherwise reach its end in the middle
        // of this one and hide the new plate.
        if (_npcNameAnimTask.IsRunning()) {
            _npcNameAnimTask.Stop();
            NpcNameHideAnim->Pause();
        }
        _npcNameAnimTask = Start(NpcNameAnim(inConfig.NpcNameShowTime));
    }

    while (!_isDialogEnd) {
        // Compared on each pass, so a config whose values change while the box is open shows its
        // new portrait place and overlay without a restart.
        if (inConfig.NpcPosition != _lastNpcPosition)
            SetNpcPosition(inConfig.NpcPosition, inConfig.PosOffset, inConfig.ScaleOffset);
        if (inConfig.BlackOverlayState != _lastBlackOverlayState)
            SetBlackOverlay(inConfig.BlackOverlayState);
        if (_isNext) {
            _isNext = false;
            ++_dialogIndex;
            if (_dialogIndex < static_cast<int>(inConfig.DialogList.size())) {
                const Dialog& line = inConfig.DialogList[_dialogIndex];
                AudioManager::StopSound(_dialogAudio, kVoiceFadeSeconds);
                // Clears the old handle, so a line without a voice doesn't leave the last one to
                // be stopped again.
                _dialogAudio = {};
                if (line.Audio)
                    _dialogAudio = AudioManager::PlaySound(line.Audio);
                SetNpcSprite(line.NpcState);
                _typer.Start(DialogueText, Loc::GetText(line.IDT), 0);
            } else {
                _isDialogEnd = true;
                break;
            }
        }
        co_await NextFrame();
    }

    _dialogIndex = -1;
    // Cleared before the closing animation, so OnUpdate stops placing the box and hides the marker
    // while the box is still on screen.
    _config = nullptr;
    _typer.Complete();
    AudioManager::StopSound(_audio, kVoiceFadeSeconds);
    AudioManager::StopSound(_dialogAudio, kVoiceFadeSeconds);
    _audio = {};
    _dialogAudio = {};
    DialogOpenAnim->PlayBackward();
    // Switching the object off before the animation ends would make the box vanish at once.
    co_await Until([this] { return !DialogOpenAnim->IsPlaying(); });
    Object().SetActive(false);
}

// The first press during typing shows the whole line, and the next one moves on. The request is a
// flag and not a count, so several presses before the loop sees it advance by one line.
void TutorialDialogManager::NextButtonOnClick() {
    if (_typer.IsTyping())
        return _typer.Complete();
    _isNext = true;
}

const Sprite& TutorialDialogManager::GetNpcSprite(DialogNPCState inState) const {
    switch (inState) {
    case DialogNPCState::Idle:
        return NPCSprite_Idle;
    case DialogNPCState::Excited:
        return NPCSprite_Excited;
    case DialogNPCState::Serious:
        return NPCSprite_Serious;
    case DialogNPCState::Amazing:
        return NPCSprite_Amazing;
    case DialogNPCState::Chortle:
        return NPCSprite_Chortle;
    case DialogNPCState::Sad:
        return NPCSprite_Sad;
    case DialogNPCState::Upset:
        return NPCSprite_Upset;
    }
    // Reached for a value that has no case above, such as a mood added to the enum but not here.
    // The dialog goes on with the idle face.
    Log::Error(Format("没有对应的NPC表情:{0}", static_cast<int>(inState)));
    return NPCSprite_Idle;
}

void TutorialDialogManager::SetNpcSprite(DialogNPCState inState) {
    const Sprite& sprite = GetNpcSprite(inState);
    // All three images get the sprite, though one is visible, so a later change of place shows the
    // right face without setting it again.
    for (const Ref<Image>& image : {NPCImage_Left, NPCImage_Right, NPCImage_Middle})
        image->SetSprite(sprite);
}

void TutorialDialogManager::SetNpcPosition(DialogNPCPosition inPosition, Vec2 posOffset, Vec2 scaleOffset) {
    // Stores the place asked for and not the one shown. If Middle shown at the left were stored as
    // Left, StartDialog would find a difference on each frame and set the portrait again.
    _lastNpcPosition = inPosition;
    const DialogNPCPosition shown = ShownPortrait(inPosition, _placement);
    for (const DialogNPCPosition position :
         {DialogNPCPosition::Left, DialogNPCPosition::Right, DialogNPCPosition::Middle}) {
        const Ref<Image> image = ImageOf(position);
        const Origin& origin = _origin[static_cast<int>(position)];
        // Resets all three images, including those being hidden, so that none keeps the offset of
        // an earlier dialog.
        image->Rectangle().SetAnchoredPosition(origin.position);
        image->Object().SetLocalScale(origin.scale);
        image->Object().SetActive(position == shown);
    }
    const Ref<Image> image = ImageOf(shown);
    const Origin& origin = _origin[static_cast<int>(shown)];
    const float lift = _placement.isPortraitInBox ? LiftIntoBox(_shape, _shape.portraits[static_cast<int>(shown)]) : 0;
    // The lift is added on top of the dialog's own offset, and both start from the recorded
    // position, so repeated calls give the same result.
    image->Rectangle().SetAnchoredPosition(origin.position + posOffset + Vec2(0, lift));
    image->Object().SetLocalScale(origin.scale + Vec3(scaleOffset, 0));
}

void TutorialDialogManager::SetBlackOverlay(DialogBlackOverlayState inState) {
    BlackOverlay_Low->SetActive(inState == DialogBlackOverlayState::Low);
    BlackOverlay_High->SetActive(inState == DialogBlackOverlayState::High);
    _lastBlackOverlayState = inState;
}

// Rewinds and holds the plate at its start while the box opens, shows it, keeps it for the given
// real time, and then starts hiding it. It runs beside the lines, so the player's pace does not
// change its timing.
Routine TutorialDialogManager::NpcNameAnim(float showTime) {
    NpcNameShowAnim->Rewind();
    NpcNameShowAnim->Pause();
    co_await Until([this] { return !DialogOpenAnim->IsPlaying(); });
    NpcNameShowAnim->PlayForward();
    co_await Until([this] { return !NpcNameShowAnim->IsPlaying(); });
    co_await RealSeconds(showTime);
    NpcNameHideAnim->PlayForward();
}

// The tip

void TutorialTipManager::OnCreate() {
    // Just records the press; Show clears the record for the next tip.
    ConfirmBtn->onClick.Add(this, [this] { _isConfirmed = true; });
}

// Forgets an earlier confirmation first, so that a press on the last tip doesn't count for this
// one.
void TutorialTipManager::Show(Vec3 tipWorldPos, std::string_view text, Vec2 tipScreenOffset, bool isScreenCenter) {
    Object().SetActive(true);
    _isConfirmed = false;
    TipRect->Object().SetPosition(Vec3(Vec2(tipWorldPos), -1));
    // Read back after the world position is set, so that the offset is added to where the tip
    // landed in its parent.
    Vec2 position = TipRect->AnchoredPosition() + tipScreenOffset;
    // Replaces the horizontal position altogether, including the x of tipScreenOffset; the height
    // still follows the target and the offset's y.
    if (isScreenCenter)
        position.x = 0;
    TipRect->SetAnchoredPosition(position);
    TipText->SetText(text);
    tipOpenAnimation->PlayForward();
}

void TutorialTipManager::Hide() {
    // Goes at once, without a closing animation, and leaves the confirmation as it was until the
    // next Show.
    Object().SetActive(false);
}

} // namespace Gaolwick
