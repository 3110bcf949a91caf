/*
 * Runs one round of spot-the-difference from set-up to the report of its result. InitLevel resets
 * the state and starts the screen's own Init, which calls back InitSourceData with the number of
 * differences. StartGame waits for that to finish, plays the opening, lets the clock run and then
 * waits until everything is found or the time is gone. Meanwhile the screen passes taps to
 * SetSourceFound and OnSpotWrong, and OnUpdate lowers the countdown while _isPause is false.
 */
#include "game/features/official_business/spot_it/spot_it_level.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/official_business/pages/official_business_level_page.h"
#include "game/features/official_business/spot_it/spot_it_ui.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;
using SpotIt::Phase;

namespace {

// A stall of 3 seconds in one frame therefore costs the player 1 second.
constexpr float kLongestCountdownStep = 1;
constexpr float kMusicFadeSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(SpotItLevel);

float SpotIt::CountdownStep(float unscaledDelta) {
    return std::min(unscaledDelta, kLongestCountdownStep);
}

void SpotItLevel::InitLevel(int levelId) {
    LevelConfig = &TableManager::TbSpotItLevel().GetById(levelId);
    _sourceDataDic.clear();
    _isAllSourceFound = false;
    _isPause = true;
    _score = 0;
    _phase = Phase::SetUp;
    _countdown = LevelConfig->Time;
    _page = UIManager::Instance()->GetPage<OfficialBusinesLevelPage>(UIPageID::OfficialBusinesLevelPage);
    _gameUi = _page->SpotItScreen();
    StartCoroutine(_gameUi->Init(this));
}

void SpotItLevel::OnUpdate() {
    if (!_isPause && _countdown > 0)
        _countdown -= SpotIt::CountdownStep(Time::UnscaledDelta());
}

void SpotItLevel::SetPause(bool pause) {
    // Continuing from the pause page during the opening must not start the clock: only the game itself does.
    if (_gameUi && _gameUi->IsInited() && (pause || _phase == Phase::Playing))
        _isPause = pause;
    // Passed on in each phase, so a banner can be held or resumed even when the clock's own flag
    // is left alone.
    if (_gameUi)
        _gameUi->SetPause(pause);
}

void SpotItLevel::InitSourceData(int count) {
    // A negative count becomes 0; cast directly, it would turn into an enormous size.
    _sourceDataDic.assign(static_cast<std::size_t>(std::max(0, count)), false);
    _isAllSourceFound = false;
}

bool SpotItLevel::IsSourceFound(int index) const {
    return index >= 0 && index < SourceCount() && _sourceDataDic[index];
}

void SpotItLevel::SetSourceFound(int index) {
    if (index < 0 || index >= SourceCount() || _sourceDataDic[index])
        return;
    // The score and the flag change before the screen is told, because its OnSourceFound reads
    // Score(). The check above keeps a repeated tap from counting twice.
    ++_score;
    _sourceDataDic[index] = true;
    if (_gameUi)
        _gameUi->OnSourceFound(index);
    _isAllSourceFound = std::ranges::all_of(_sourceDataDic, [](bool found) { return found; });
}

void SpotItLevel::OnSpotWrong() {
    // This may take the countdown below zero, which ends the wait in StartGame just as zero does.
    _countdown -= OfficialBusinessManager::Instance()->Config.WrongTimePunishment;
}

float SpotItLevel::ScorePercentage() const {
    return _sourceDataDic.empty() ? 0 : static_cast<float>(_score) / static_cast<float>(_sourceDataDic.size());
}

Routine SpotItLevel::StartGame() {
    co_await Until([this] { return _gameUi && _gameUi->IsInited(); });
    // The first game's guide, when it can begin, explains the screen before the opening.
    if (!Progress::HasSeenSpotIt()) {
        Messages::OnSpotItOpening.Broadcast();
        co_await Until([] { return !Progress::IsSpotItGuideRunning(); });
    }
    _phase = Phase::Opening;
    co_await _gameUi->PlayStartAnim();

    _phase = Phase::Playing;
    _isPause = false;
    co_await Until([this] { return _isAllSourceFound || _countdown <= 0; });

    _phase = Phase::Ended;
    // Stops the clock before the end banner, so the settlement shows the time at which the round
    // ended.
    _isPause = true;
    AudioManager::StopCurrentMusic(kMusicFadeSeconds);
    // Finding the last difference wins even if the countdown has also run out by the time the wait
    // ends.
    const bool isWon = _isAllSourceFound;
    co_await _gameUi->PlayEndAnim(isWon);

    if (isWon)
        co_await _gameUi->OpenSettlementSuccessUi();
    else
        co_await _gameUi->OpenSettlementFailUi();
    ReportToHost(isWon, _gameUi->Settlement()->SettlementState == WhackMoleSettlementState::Retry);
}

} // namespace Gaolwick
