#include "game/tutorial/tutorial_dialog.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialDialogManager);
REGISTER_COMPONENT(TutorialTipManager);

namespace {
constexpr float kVoiceFadeSeconds = 0.3f;
} // namespace

// Typing

void TextTyper::Start(const Ref<Text>& label, std::string_view text, float delay) {
    _label = label;
    label->SetText(text);
    label->SetVisibleCount(0);
    _isTyping = true;
    _elapsed = 0;
    _delay = delay;
    _textCount = 0;
    Update();
}

void TextTyper::Complete() {
    if (_label)
        _label->SetVisibleCount(-1);
    _isTyping = false;
}

void TextTyper::Update() {
    if (!IsTyping())
        return;
    _elapsed += Time::UnscaledDelta();
    const int total = _label->CharacterCount();
    const double typing = _elapsed - _delay;
    const int shown = typing <= 0 ? 0 : static_cast<int>(typing * UIConfig::Instance().TextAnimSpeed);
    if (shown >= total)
        return Complete();
    _label->SetVisibleCount(shown);
    const int step = std::max(1, GameConfig::Instance().TextAudioInterval);
    if (shown >= _textCount + step) {
        AudioManager::PlaySound(AudioConfig::Instance().TextShowUp);
        _textCount = shown;
    }
}

// The dialog box

void TutorialDialogManager::OnCreate() {
    NextButton->onClick.Add(this, &TutorialDialogManager::NextButtonOnClick);
    NextButton2->onClick.Add(this, &TutorialDialogManager::NextButtonOnClick);
    for (const DialogNPCPosition position :
         {DialogNPCPosition::Left, DialogNPCPosition::Right, DialogNPCPosition::Middle}) {
        const Ref<Image> image = ImageOf(position);
        _origin[static_cast<int>(position)] = {image->Rectangle().AnchoredPosition(), image->Object().LocalScale()};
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
    _typer.Update();
    NextMarker->SetActive(_config && !_typer.IsTyping());
}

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
    DialogueText->SetText("");
    DialogOpenAnim->PlayForward();
    if (inConfig.IsShowNpcName) {
        if (_npcNameAnimTask.IsRunning()) {
            _npcNameAnimTask.Stop();
            NpcNameHideAnim->Pause();
        }
        _npcNameAnimTask = Start(NpcNameAnim(inConfig.NpcNameShowTime));
    }

    while (!_isDialogEnd) {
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
    _config = nullptr;
    _typer.Complete();
    AudioManager::StopSound(_audio, kVoiceFadeSeconds);
    AudioManager::StopSound(_dialogAudio, kVoiceFadeSeconds);
    _audio = {};
    _dialogAudio = {};
    DialogOpenAnim->PlayBackward();
    co_await Until([this] { return !DialogOpenAnim->IsPlaying(); });
    Object().SetActive(false);
}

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
    Log::Error(Format("没有对应的NPC表情:{0}", static_cast<int>(inState)));
    return NPCSprite_Idle;
}

void TutorialDialogManager::SetNpcSprite(DialogNPCState inState) {
    const Sprite& sprite = GetNpcSprite(inState);
    for (const Ref<Image>& image : {NPCImage_Left, NPCImage_Right, NPCImage_Middle})
        image->SetSprite(sprite);
}

void TutorialDialogManager::SetNpcPosition(DialogNPCPosition inPosition, Vec2 posOffset, Vec2 scaleOffset) {
    for (const DialogNPCPosition position :
         {DialogNPCPosition::Left, DialogNPCPosition::Right, DialogNPCPosition::Middle}) {
        const Ref<Image> image = ImageOf(position);
        const Placement& origin = _origin[static_cast<int>(position)];
        image->Rectangle().SetAnchoredPosition(origin.position);
        image->Object().SetLocalScale(origin.scale);
        image->Object().SetActive(position == inPosition);
    }
    const Ref<Image> image = ImageOf(inPosition);
    const Placement& origin = _origin[static_cast<int>(inPosition)];
    image->Rectangle().SetAnchoredPosition(origin.position + posOffset);
    image->Object().SetLocalScale(origin.scale + Vec3(scaleOffset, 0));
    _lastNpcPosition = inPosition;
}

void TutorialDialogManager::SetBlackOverlay(DialogBlackOverlayState inState) {
    BlackOverlay_Low->SetActive(inState == DialogBlackOverlayState::Low);
    BlackOverlay_High->SetActive(inState == DialogBlackOverlayState::High);
    _lastBlackOverlayState = inState;
}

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
    ConfirmBtn->onClick.Add(this, [this] { _isConfirmed = true; });
}

void TutorialTipManager::Show(Vec3 tipWorldPos, std::string_view text, Vec2 tipScreenOffset, bool isScreenCenter) {
    Object().SetActive(true);
    _isConfirmed = false;
    TipRect->Object().SetPosition(Vec3(Vec2(tipWorldPos), -1));
    Vec2 position = TipRect->AnchoredPosition() + tipScreenOffset;
    if (isScreenCenter)
        position.x = 0;
    TipRect->SetAnchoredPosition(position);
    TipText->SetText(text);
    tipOpenAnimation->PlayForward();
}

void TutorialTipManager::Hide() {
    Object().SetActive(false);
}

} // namespace Gaolwick
