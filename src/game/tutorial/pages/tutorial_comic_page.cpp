/*
 * Runs the comic as a coroutine that taps steer. The loop in `AutoPlayComic` shows a panel, waits
 * for its animation to stop and then for `isNext`, while `OnSkipButtonClick` either completes the
 * running animation or sets `isNext`. They share the panel index and the flags, which
 * `OnOpenBefore` resets at each opening. `CloseComic` is run by the guide once the loop has ended.
 */
#include "game/tutorial/pages/tutorial_comic_page.h"

#include "engine/scene/registry.h"
#include "game/framework/app_util.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/ui/ui_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(TutorialComicPage);

namespace {
Ref<AnimationSequence> AnimOf(const Ref<SceneObject>& panel) {
    return panel->GetComponent<AnimationSequence>();
}
} // namespace

void TutorialComicPage::OnLoad() {
    SkipButton->onClick.Add(this, &TutorialComicPage::OnSkipButtonClick);
}

void TutorialComicPage::OnOpenBefore() {
    for (const Ref<SceneObject>& panel : ComicPages) {
        panel->SetActive(false);
        AnimOf(panel)->Pause();
    }
    currentComicIndex = 0;
    isNext = false;
    skipping = false;
    lastClickTime = 0;
    NextButton->SetActive(false);
}

void TutorialComicPage::PlaySound(const AudioClip& clip) const {
    if (!skipping)
        AudioManager::PlaySound(clip);
}

Routine TutorialComicPage::AutoPlayComic() {
    const int count = static_cast<int>(ComicPages.size());
    while (true) {
        // The index has passed the last panel, which stays on show because a panel is hidden only
        // further down. With three panels this is index 3; with none, the page just waits for one
        // tap.
        if (currentComicIndex >= count) {
            NextButton->SetActive(true);
            co_await Until([this] { return isNext; });
            isNext = false;
            co_return;
        }
        NextButton->SetActive(false);
        if (currentComicIndex > 0) {
            const Ref<SceneObject>& previous = ComicPages[currentComicIndex - 1];
            previous->SetActive(false);
            AnimOf(previous)->Pause();
        }
        const Ref<SceneObject>& panel = ComicPages[currentComicIndex];
        panel->SetActive(true);
        AnimOf(panel)->PlayForward();
        PlaySound(PanelSound);
        co_await Until([panel] { return !AnimOf(panel)->IsPlaying(); });
        skipping = false;
        NextButton->SetActive(true);
        // The last panel waits for its tap at the top of the loop, so that it takes one tap like the others.
        if (currentComicIndex < count - 1)
            co_await Until([this] { return isNext; });
        isNext = false;
        ++currentComicIndex;
    }
}

void TutorialComicPage::OnSkipButtonClick() {
    const double now = AppUtil::GetNow();
    // Zero means that no tap has counted yet. With a `ClickCD` of 1 and a tap at 10.0, one at 10.5
    // is dropped without prolonging the wait, and one at 11.0 counts.
    if (lastClickTime != 0 && now < lastClickTime + ClickCD)
        return;
    // Set before `Complete`, so that sounds which the animation triggers through `PlaySound` while
    // it jumps to its end stay silent; `AutoPlayComic` clears it afterwards.
    skipping = true;
    lastClickTime = now;
    if (currentComicIndex < static_cast<int>(ComicPages.size())) {
        const Ref<AnimationSequence> anim = AnimOf(ComicPages[currentComicIndex]);
        if (anim->IsPlaying()) {
            anim->Complete();
            return;
        }
    }
    isNext = true;
    skipping = false;
}

Routine TutorialComicPage::CloseComic() {
    CloseAnim->PlayForward();
    co_await Until([this] { return !CloseAnim->IsPlaying(); });
    Close(true);
}

} // namespace Gaolwick
