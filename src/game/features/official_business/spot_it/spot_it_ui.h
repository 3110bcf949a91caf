// Spot-the-difference's screen on the level page. It loads the level's picture, lays an unseen button over each
// difference and a cell for each in two rows at the bottom, and shows the count found and the clock with its time bar.
// A find is circled and flies to its cell; a tap beside every difference shows what it cost. The rules are the
// level's.
//
// The screen is laid out in a space of 1080 x 1920 and scaled to cover the canvas, so that a point of the screen maps
// onto it by `ScreenRatio` alone.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/scene/template.h"
#include "engine/ui/ui.h"
#include "game/features/official_business/pages/settlement_panel.h"
#include "game/framework/pools/pool.h"

namespace Gaolwick {

class OfficialBusinesLevelPage;
class SpotItLevel;
class SpotItUi;

namespace SpotIt {

/// Screen pixels to the screen's units: its height is 1920 units unless the screen is twice as tall as it is wide or
/// more, when its width is 1080.
float ScreenRatio(Engine::Vec2 screenSize);
/// 65.9 seconds show as 01:05; none or fewer as 00:00.
std::string FormatCountdown(float seconds);
/// The blue, red and green bars for that much time left and that offset, each 0 to 1.
Engine::Vec3 TimeBars(float progress, float offset);
/// A tick mark takes the difference's size unless it is no wider than `minSize`; then it is a square of that.
Engine::Vec2 MarkSize(Engine::Vec2 difference, float minSize);
/// The scale at which a found difference settles in its cell at the bottom: `share` of the cell across its tighter
/// side, so that a tall lamp keeps inside its cell as well as a wide table does.
float LandingScale(Engine::Vec2 cell, Engine::Vec2 difference, float share);
/// How many of `count` cells go in the upper row.
inline int UpperRowCount(int count) {
    return count / 2;
}

} // namespace SpotIt

/// The unseen button over one difference.
class SpotItSourceButton : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Button> Btn;

    void SetButton(Engine::Ref<SpotItUi> ui, int index, float width, float height);
    int Index() const { return _index; }

    void OnCreate() override;

    FIELDS(Btn)

private:
    Engine::Ref<SpotItUi> _spotItUi;
    int _index = -1;
};

/// One difference in the rows at the bottom: its picture, dimmed until it is found, and then ticked.
class SpotItBottomSourceCell : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Image> SourceImage;
    Engine::Ref<Engine::Image> CorrectBG;
    Engine::Ref<Engine::Image> CorrectImage;
    Engine::Ref<Engine::AnimationSequence> ShowCorrectAni;

    void SetData(Engine::Ref<SpotItUi> ui, int index);
    void PlayShowCorrect();
    bool IsShowingCorrect() const { return CorrectImage->Object().IsActiveSelf(); }

    FIELDS(SourceImage, CorrectBG, CorrectImage, ShowCorrectAni)

private:
    int _index = -1;
};

/// The ring drawn round a difference that was found.
class SpotItCorrectPrefab : public Engine::UiComponent {
public:
    Engine::Ref<Engine::Image> CorrectImage;
    std::vector<std::string> CorrectImages;
    Engine::Ref<Engine::AnimationSequence> ShowAni;
    float minSize = 90;

    void Show(float width, float height);

    FIELDS(CorrectImage, CorrectImages, ShowAni, minSize)
};

class SpotItUi : public Engine::UiComponent {
public:
    /// Bar lengths a second at which the red part of the time bar closes.
    float ProgressBarOffsetSpeed = 0.15f;
    /// Found and not yet found, and the two ends of the game.
    std::string AllFoundIdt;
    std::string TimeUpIdt;
    std::string WinResultIdt;
    std::string LoseResultIdt;
    /// The tint of the rings that show, once time is up, what was not found.
    Engine::Color MissedInk{0.35f, 0.55f, 0.85f, 1};
    /// What the guide of a first game shows: the cells of the differences, the two pictures and the count with the
    /// clock, each with the point where its tip stands.
    Engine::Ref<Engine::RectTransform> Bottom;
    Engine::Ref<Engine::RectTransform> LevelUIObj;
    Engine::Ref<Engine::RectTransform> TutorialTopLayer;
    Engine::Ref<Engine::RectTransform> TutorialObj1;
    Engine::Ref<Engine::RectTransform> TutorialObj2;
    Engine::Ref<Engine::RectTransform> TutorialObj3;

    Engine::Routine Init(Engine::Ref<SpotItLevel> level);
    bool IsInited() const { return _isInited; }
    void Clear();
    void OnSourceFound(int index);
    Engine::Routine PlayStartAnim();
    Engine::Routine PlayEndAnim(bool isFindAll);
    void SetPause(bool pause);
    Engine::Routine OpenSettlementSuccessUi();
    Engine::Routine OpenSettlementFailUi();
    Engine::Ref<SettlementPanel> Settlement() const { return SettlementUI; }

    void RefreshCountDown();
    void UpdateScoreText(bool isPlayAni);
    /// None past the end of the list.
    Engine::Sprite GetSourceSprite(int index) const;
    void OnSourceBtnPressed(int index);
    void OnBgButtonPressed();

    float ScreenRatio() const { return _screenRatio; }
    /// The buttons over the differences, in their order; for tests and the driver.
    const std::vector<Engine::Ref<SpotItSourceButton>>& SourceButtons() const { return _sourceButtons; }
    Engine::Ref<SpotItBottomSourceCell> BottomCell(int index) const;
    Engine::Vec3 Bars() const;
    bool IsWarning() const { return CountdownWarningAnim->IsPlaying(); }

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    FIELDS(ProgressBarOffsetSpeed, AllFoundIdt, TimeUpIdt, WinResultIdt, LoseResultIdt, MissedInk, LevelLoadTrans,
           MarkLayer, BgButton, BottomUpLayer, BottomDownLayer, SourceButtonObj, CorrectObj, SourceBottomCell,
           SourceImageObj, WrongObj, ScoreText, ScoreTotalText, ScoreAnim, ProgressBar_Blue, ProgressBar_Red,
           ProgressBar_Green, CountdownText, CountdownWarningAnim, TimePunishmentRed, StartUI, StartAnim, TimeEndUI,
           TimeEndAnim, TimeEndText, SettlementUI, Bottom, LevelUIObj, TutorialTopLayer, TutorialObj1, TutorialObj2,
           TutorialObj3)

private:
    Engine::Routine Build(Engine::Ref<SpotItLevel> level);
    Engine::Ref<SpotItCorrectPrefab> MarkDifference(int index);
    Engine::Routine Fly(int index);
    Engine::Routine ShowWrong(Engine::Vec2 pointer);
    Engine::Routine PlayBanner(Engine::Ref<Engine::SceneObject> banner, Engine::Ref<Engine::PlayableDirector> anim);
    void FitToScreen();
    void ShowResult();
    std::pair<int, int> Reward(bool isAd) const;
    Engine::Ref<Engine::SceneObject> Take(Pool& pool, Engine::Ref<Engine::SceneObject> parent);

    Engine::Ref<Engine::SceneObject> LevelLoadTrans;
    Engine::Ref<Engine::SceneObject> MarkLayer;
    Engine::Ref<Engine::Button> BgButton;
    Engine::Ref<Engine::SceneObject> BottomUpLayer;
    Engine::Ref<Engine::SceneObject> BottomDownLayer;
    Engine::Template SourceButtonObj;
    Engine::Template CorrectObj;
    Engine::Template SourceBottomCell;
    Engine::Template SourceImageObj;
    Engine::Template WrongObj;
    Engine::Ref<Engine::Text> ScoreText;
    Engine::Ref<Engine::Text> ScoreTotalText;
    Engine::Ref<Engine::AnimationSequence> ScoreAnim;
    Engine::Ref<Engine::Image> ProgressBar_Blue;
    Engine::Ref<Engine::Image> ProgressBar_Red;
    Engine::Ref<Engine::Image> ProgressBar_Green;
    Engine::Ref<Engine::Text> CountdownText;
    Engine::Ref<Engine::PlayableDirector> CountdownWarningAnim;
    Engine::Ref<Engine::PlayableDirector> TimePunishmentRed;
    Engine::Ref<Engine::SceneObject> StartUI;
    Engine::Ref<Engine::PlayableDirector> StartAnim;
    Engine::Ref<Engine::SceneObject> TimeEndUI;
    Engine::Ref<Engine::PlayableDirector> TimeEndAnim;
    Engine::Ref<Engine::Text> TimeEndText;
    Engine::Ref<SettlementPanel> SettlementUI;

    Engine::Ref<SpotItLevel> _level;
    Engine::Ref<OfficialBusinesLevelPage> _levelPage;
    bool _isInited = false;
    Engine::Ref<Engine::SceneObject> _levelUIObj;
    std::vector<Engine::Ref<Engine::Image>> _sourceImages;
    std::vector<Engine::Ref<SpotItSourceButton>> _sourceButtons;
    std::vector<Engine::Ref<SpotItBottomSourceCell>> _bottomSourceCells;
    float _currentProgress = 1;
    float _currentProgressOffset = 0;
    float _screenRatio = 1;
    std::vector<Engine::TaskHandle> _routines;
    Pool _sourceBtnPool;
    Pool _successPool;
    Pool _sourceBottomPool;
    Pool _sourceImagePool;
    Pool _wrongPool;
};

} // namespace Gaolwick
