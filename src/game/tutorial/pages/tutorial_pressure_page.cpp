/*
 * Steps through the introduction pages, with `NextStep` as the single way forward, both for the
 * buttons and for the opening itself. It completes a text still being typed, or else slides the
 * present page out and the next one in. `_currentStepIndex` runs from -1 before the first page to
 * the page count at the end, and the slides read it to find a page's place in `_restPositions`.
 */
#include "game/tutorial/pages/tutorial_pressure_page.h"

#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialPressurePage);

namespace {
constexpr float kSlideSeconds = 0.3f;
} // namespace

void TutorialPressurePage::OnLoad() {
    for (const Ref<Button>& button : NextButtons)
        button->onClick.Add(this, &TutorialPressurePage::NextStep);
    // Read once at load, before a slide has moved a page, so that a later opening can put back
    // even a page that was left halfway.
    for (const Ref<RectTransform>& page : StepPages)
        _restPositions.push_back(page->AnchoredPosition());
}

void TutorialPressurePage::OnOpenBefore() {
    for (std::size_t i = 0; i < StepPages.size(); ++i) {
        StepPages[i]->Object().SetActive(false);
        StepPages[i]->SetAnchoredPosition(_restPositions[i]);
    }
    _currentStepIndex = -1;
    _isEnd = false;
    NextStep();
}

void TutorialPressurePage::OnUpdate() {
    _typer.Update();
}

void TutorialPressurePage::NextStep() {
    if (_typer.IsTyping())
        return _typer.Complete();
    const int last = static_cast<int>(StepPages.size()) - 1;
    // The last page does not slide out: with three pages, the tap on index 2 only sets `_isEnd`,
    // and the page stays until the guide closes it.
    if (_currentStepIndex >= 0 && _currentStepIndex < last)
        PlayOutAnim(*StepPages[_currentStepIndex]);
    ++_currentStepIndex;
    if (_currentStepIndex > last) {
        _isEnd = true;
        return;
    }
    AudioManager::PlaySound(AudioConfig::Instance().PopupUIClip);
    RectTransform& page = *StepPages[_currentStepIndex];
    if (_currentStepIndex == 0) {
        page.Object().SetActive(true);
        PlayTextAnim(page, 0);
    } else {
        PlayInAnim(page);
    }
}

void TutorialPressurePage::PlayInAnim(RectTransform& page) {
    const Vec2 rest = _restPositions[_currentStepIndex];
    // Half of both widths puts a centred page just out of sight: 800 wide in 1000, it starts 900
    // to the right, its left edge on the screen's right one.
    const float away = page.Width() * 0.5f + Rectangle().Width() * 0.5f;
    page.SetAnchoredPosition({rest.x + away, rest.y});
    page.Object().SetActive(true);
    Tweens::MoveAnchored(Ref(&page.Object()), rest, kSlideSeconds).SetEase(Ease::Linear).SetRealTime();
    PlayTextAnim(page, kSlideSeconds);
}

void TutorialPressurePage::PlayOutAnim(RectTransform& page) {
    // Taken before `NextStep` raises the index, so it still means the page that leaves.
    const int index = _currentStepIndex;
    const Vec2 rest = _restPositions[index];
    const float away = page.Width() * 0.5f + Rectangle().Width() * 0.5f;
    const Ref<RectTransform> rect(&page);
    Tweens::MoveAnchored(Ref(&page.Object()), {rest.x - away, rest.y}, kSlideSeconds)
        .SetEase(Ease::Linear)
        .SetRealTime()
        .OnComplete(rect, [rect, rest] {
            rect->Object().SetActive(false);
            rect->SetAnchoredPosition(rest);
        });
}

void TutorialPressurePage::PlayTextAnim(RectTransform& page, float delay) {
    const Ref<SceneObject> label = page.Object().Find("ContentText");
    if (!label)
        throw Error("An introduction page has no ContentText");
    const Ref<Text> text = label->GetComponent<Text>();
    const std::string full = text->GetText();
    _typer.Start(text, full, delay);
}

} // namespace Gaolwick
