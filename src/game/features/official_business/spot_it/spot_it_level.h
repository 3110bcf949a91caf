// Spot-the-difference. The player compares two pictures of the same corner of the gaol and taps, in the lower one,
// what has changed before the countdown runs out; a tap beside every difference costs time. Only finding them all
// wins. The screen builds the picture and its buttons; the level keeps the rules, the countdown and what was found.
#pragma once

#include "game/config/records/official_business_records.h"
#include "game/features/official_business/official_business_game_level.h"

namespace Gaolwick {

class OfficialBusinesLevelPage;
class SpotItUi;

namespace SpotIt {

/// Where a game stands. Only `Playing` lets the countdown run.
enum class Phase { SetUp, Opening, Playing, Ended };

/// Seconds taken off a countdown in one frame: the frame, but never more than one second of it.
float CountdownStep(float unscaledDelta);

} // namespace SpotIt

class SpotItLevel : public OfficialBusinessGameLevel {
public:
    /// Seconds left at which the clock starts to warn.
    float TimeEndFlashRed = 10;

    const Cfg::Gaolwick::SpotItLevel* LevelConfig = nullptr;

    void InitLevel(int levelId) override;
    Engine::Routine StartGame() override;
    void SetPause(bool pause) override;

    void InitSourceData(int count);
    void SetSourceFound(int index);
    bool IsSourceFound(int index) const;
    void OnSpotWrong();

    float Countdown() const { return _countdown; }
    float MaxCountdown() const { return LevelConfig ? LevelConfig->Time : 0; }
    int Score() const { return _score; }
    int SourceCount() const { return static_cast<int>(_sourceDataDic.size()); }
    float ScorePercentage() const;
    bool IsAllSourceFound() const { return _isAllSourceFound; }
    bool IsPause() const { return _isPause; }
    SpotIt::Phase GamePhase() const { return _phase; }
    Engine::Ref<SpotItUi> GameUi() const { return _gameUi; }

    void OnUpdate() override;
    void OnQuit() override { _isQuit = true; }
    /// Takes its picture off the screen, so that the next game's entry does not paint it again under its cover.
    void OnDestroy() override;

    DERIVED_FIELDS(OfficialBusinessGameLevel, TimeEndFlashRed)

private:
    float _countdown = 0;
    Engine::Ref<OfficialBusinesLevelPage> _page;
    Engine::Ref<SpotItUi> _gameUi;
    /// Whether each difference, by its index, was found.
    std::vector<bool> _sourceDataDic;
    bool _isPause = true;
    bool _isAllSourceFound = false;
    int _score = 0;
    SpotIt::Phase _phase = SpotIt::Phase::SetUp;
    bool _isQuit = false;
};

} // namespace Gaolwick
