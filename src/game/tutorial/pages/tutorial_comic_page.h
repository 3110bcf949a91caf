// The opening picture story, which a new player reads while the loading screen finishes. A tap shows a panel that is
// still moving at its end, the next tap turns to the next, and taps closer together than `ClickCD` count once.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/animation_sequence.h"
#include "engine/tasks/routine.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class TutorialComicPage final : public UIPage {
public:
    /// Plays every panel, and ends at the tap after the last one.
    Engine::Routine AutoPlayComic();
    Engine::Routine CloseComic();
    void OnSkipButtonClick();
    /// Silent while a tap fast-forwards a panel.
    void PlaySound(const Engine::AudioClip& clip) const;

    Engine::Ref<Engine::Button> SkipButton;
    int CurrentIndex() const { return currentComicIndex; }

    void OnLoad() override;
    void OnOpenBefore() override;

private:
    float ClickCD = 1;
    std::vector<Engine::Ref<Engine::SceneObject>> ComicPages;
    Engine::Ref<Engine::SceneObject> NextButton;
    Engine::Ref<Engine::AnimationSequence> CloseAnim;
    Engine::AudioClip PanelSound;

    int currentComicIndex = 0;
    bool isNext = false;
    double lastClickTime = 0;
    bool skipping = false;

    DERIVED_FIELDS(UIPage, SkipButton, ClickCD, ComicPages, NextButton, CloseAnim, PanelSound)
};

} // namespace Gaolwick
