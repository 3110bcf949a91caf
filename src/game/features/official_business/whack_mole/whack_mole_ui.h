// What whack-a-mole shows: its screen on the level page (score, target, the clock with a bar that shows time gained
// and lost, the opening and time-up banners and the settlement panel), and the words and hit-point bars that float
// over the tunnels.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/motion/timeline.h"
#include "engine/ui/ui.h"
#include "game/features/official_business/pages/settlement_panel.h"
#include "game/framework/pools/game_object_pool.h"
#include "game/framework/tasks/coroutine_ex.h"

namespace Gaolwick {

class Mole;
class WhackMoleLevel;

/// 61.2 seconds show as 01:02; none or fewer as 00:00.
std::string FormatCountdown(float seconds);

class WhackMoleUi : public Engine::UiComponent {
public:
    /// Bar lengths a second at which a gain or a loss settles.
    float ProgressBarOffsetSpeed = 0.5f;

    void Init(Engine::Ref<WhackMoleLevel> level);
    void UpdateAllUi();
    void AddRewardTime(float time);
    void SetPause(bool pause);
    Engine::Routine PlayStartAnim();
    Engine::Routine PlayTimeEndAnim();
    Engine::Routine OpenSettlementSuccessUi();
    Engine::Routine OpenSettlementFailUi();
    Engine::Ref<SettlementPanel> Settlement() const { return SettlementUI; }
    /// The blue, red and green bars, for tests.
    Engine::Vec3 Bars() const;

    void OnCreate() override;
    void OnUpdate() override;
    void OnDisable() override;

    FIELDS(ProgressBarOffsetSpeed, ProgressBar_Blue, ProgressBar_Red, ProgressBar_Green, CountdownText, TargetScoreText,
           TargetScoreText2, CurrentScoreText, StartUI, TimeEndUI, StartAnim, TimeEndAnim, CountdownWarningAnim,
           CountdownAnim, ScoreAnim, SettlementUI)

private:
    void ShowFinalScore();
    void UpdateUi_Static();
    void UpdateUi_Dynamic();
    Engine::Routine PlayBanner(Engine::Ref<Engine::SceneObject> banner, Engine::Ref<Engine::PlayableDirector> anim);
    std::pair<int, int> Reward(bool isAd) const;

    Engine::Ref<Engine::Image> ProgressBar_Blue;
    Engine::Ref<Engine::Image> ProgressBar_Red;
    Engine::Ref<Engine::Image> ProgressBar_Green;
    Engine::Ref<Engine::Text> CountdownText;
    Engine::Ref<Engine::Text> TargetScoreText;
    Engine::Ref<Engine::Text> TargetScoreText2;
    Engine::Ref<Engine::Text> CurrentScoreText;
    Engine::Ref<Engine::SceneObject> StartUI;
    Engine::Ref<Engine::SceneObject> TimeEndUI;
    Engine::Ref<Engine::PlayableDirector> StartAnim;
    Engine::Ref<Engine::PlayableDirector> TimeEndAnim;
    Engine::Ref<Engine::PlayableDirector> CountdownWarningAnim;
    Engine::Ref<Engine::AnimationSequence> CountdownAnim;
    Engine::Ref<Engine::AnimationSequence> ScoreAnim;
    Engine::Ref<SettlementPanel> SettlementUI;

    Engine::Ref<WhackMoleLevel> _level;
    float _currentProgress = 1;
    float _currentProgressOffset = 0;
    int _lastScore = 0;
};

DESCRIBED_ENUM(TextColor, Blue, Red, Green);

/// The hit points of a tough prisoner, as a row of pips.
class MoleHpList : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Image>> HpList;
    Engine::Vec3 InitLocalScale{1};

    void SetHp(int hp);
    void OnBuilt() override { InitLocalScale = Object().LocalScale(); }

    FIELDS(HpList)
};

class WhackMoleWorldUi : public Engine::Component {
public:
    Engine::Template blueTextUiAsset;
    Engine::Template redTextUiAsset;
    Engine::Template greenTextUiAsset;
    Engine::Template missUiAsset;
    Engine::Template moleHpUiAsset;

    void ShowText(std::string text, TextColor color, Engine::Vec3 position, float endHeight, float duration,
                  float startAlphaPos);
    void ShowMissText(Engine::Vec3 position, float endHeight, float duration, float startAlphaPos);
    void ShowHp(Engine::Vec3 position, float fadeInTime, float fadeOutTime, Engine::Ref<Mole> mole);

    void OnCreate() override;
    void OnDestroy() override;

    FIELDS(blueTextUiAsset, redTextUiAsset, greenTextUiAsset, missUiAsset, moleHpUiAsset)

private:
    Engine::Routine Float(GameObjectPool* pool, Engine::Ref<Engine::SceneObject> element, float endHeight,
                          float duration, float startAlphaPos);
    Engine::Routine FollowHp(Engine::Ref<MoleHpList> bar, float fadeInTime, float fadeOutTime, Engine::Ref<Mole> mole,
                             int life);
    Engine::Ref<Engine::SceneObject> Place(GameObjectPool& pool, Engine::Vec3 position);
    void StartCoroutine(Engine::Routine routine);

    GameObjectPool _blueTextPool;
    GameObjectPool _redTextPool;
    GameObjectPool _greenTextPool;
    GameObjectPool _missPool;
    GameObjectPool _moleHpPool;
    std::vector<CoroutineHandle> _allCoroutines;
};

} // namespace Gaolwick
