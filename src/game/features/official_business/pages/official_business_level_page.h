// The page that owns the whole screen while a mini-game runs: the game's screen, a black cover for the changes of
// scene, which swallows every touch while it shows, and the pause button.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/timeline_clips.h"
#include "engine/tasks/routine.h"
#include "engine/ui/paint_ahead.h"
#include "engine/ui/ui.h"
#include "game/config/enums/quest_enums.h"
#include "game/framework/ui/ui_page.h"

#include <vector>

namespace Gaolwick {

struct OfficialEventState;
class PlayCardsUi;
class SpotItUi;
class WhackMoleUi;

class OfficialBusinesLevelPage : public UIPage, public Engine::AnimationEventReceiver {
public:
    Engine::Ref<Engine::SceneObject> GameLevelUI;
    Engine::Ref<Engine::Image> BlackScreenUI;
    Engine::Ref<Engine::Button> PauseButton;
    Engine::AudioClip WhackMoleBgMusic;
    Engine::AudioClip SpotItBgMusic;
    Engine::AudioClip PlayCardsBgMusic;
    /// Cash, gems and experience.
    std::vector<std::string> EventRewardSprites;

    Engine::Ref<WhackMoleUi> WhackMoleScreen() const { return _whackMoleUi; }
    Engine::Ref<PlayCardsUi> PlayCardsScreen() const { return _playCardsUi; }
    Engine::Ref<SpotItUi> SpotItScreen() const { return _spotItUi; }

    void SetShowLevelUI(bool isShow);
    /// Paints ahead what the level layer of `event`'s game shows when it is shown, and makes a spot-the-difference
    /// picture ready, while the cover comes down over the prison: the picture at once, the screen's images and texts
    /// a share in each frame of the first half of the next BlackScreenFadeIn, what is left once it is whole.
    void PrepareLevelUI(const OfficialEventState& event);
    /// How many of the pieces PrepareLevelUI gathered are not yet painted ahead.
    std::size_t PaintAheadLeft() const { return _paintAhead.Left(); }
    void PlayMusic();
    Engine::Routine BlackScreenFadeIn(float time);
    Engine::Routine BlackScreenFadeOut(float time);
    void OnPauseClick();
    /// Empty for a type without an icon.
    std::string GetSprite(PrisonEventRewardType type) const;
    /// The games' opening animations start their music.
    bool OnAnimationEvent(std::string_view name) override;

    DERIVED_FIELDS(UIPage, GameLevelUI, BlackScreenUI, PauseButton, _whackMoleUi, _spotItUi, _playCardsUi,
                   WhackMoleBgMusic, SpotItBgMusic, PlayCardsBgMusic, EventRewardSprites)

private:
    void OnLoad() override;
    void OnOpenBefore() override;
    Engine::Ref<Engine::SceneObject> ScreenOf(OfficialEventType type) const;

    Engine::Ref<WhackMoleUi> _whackMoleUi;
    Engine::Ref<PlayCardsUi> _playCardsUi;
    Engine::Ref<SpotItUi> _spotItUi;
    Engine::Color _blackScreenColor;
    Engine::PaintAheadQueue _paintAhead;
};

class OfficialBusinesLevelPausePage : public UIPage {
public:
    void OnLeaveClick();
    void OnContinueClick();

private:
    void OnLoad() override;
    void OnOpenBefore() override;

    Engine::Ref<Engine::Button> LeaveButton;
    Engine::Ref<Engine::Button> ContinueButton;

    DERIVED_FIELDS(UIPage, LeaveButton, ContinueButton)
};

} // namespace Gaolwick
