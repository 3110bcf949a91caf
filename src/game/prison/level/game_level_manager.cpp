#include "game/prison/level/game_level_manager.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/tasks/routine.h"
#include "game/commerce/app_manager.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/scenes_manager.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/level_sequence.h"
#include "game/root/game_manager.h"

namespace Gaolwick {
namespace {

/// How long the clouds take to cover the prison that is being left.
constexpr float kCloudSeconds = 0.5f;
constexpr int kMapEventArrived = 0;
constexpr int kMapEventPassed = 3;

struct LevelEvents {
    Engine::Event<> leave;
};

} // namespace

REGISTER_COMPONENT(GameLevelManager);

Engine::Event<>& GameLevelManager::LeaveGameLevelPreEvent() {
    return Engine::RunState<LevelEvents>().leave;
}

bool GameLevelManager::GameLevelValid() {
    const Engine::Ref<GameLevelManager> manager = Instance();
    return manager && manager->_currentLeveId && !manager->_switchingLevel;
}

std::string GameLevelManager::GetLevelName(int gameLevelId) {
    return SceneInfo{.ScenePath = TableManager::TbPrisonLevel().GetById(gameLevelId).ScenePath}.SceneName();
}

const PrisonLevelInfo& GameLevelManager::GetLevelTable() {
    return TableManager::TbPrisonLevel().GetById(Instance()->CurrentGameLevelId);
}

GameLevelRecordData& GameLevelManager::GetGameLevel(int gameLevelId) {
    if (GameLevelRecordData* record = _saved.gameLevelRecordData.Find(gameLevelId))
        return *record;
    return _saved.gameLevelRecordData[gameLevelId] = GameLevelRecordData::CreateNew();
}

bool GameLevelManager::IsCurrLevelPass() const {
    return _currentLeveId && *_currentLeveId < AccountManager::Instance()->LevelProgress();
}

void GameLevelManager::SetDefaultData() {
    _saved.IsFirstGameLevel = false;
    _saved.gameLevelRecordData.Clear();
    for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList()) {
        GameLevelRecordData& record = GetGameLevel(level.Id);
        record.Cash = level.InitCash;
        record.LatestLvActiveTimeStamp = Engine::Time::Now();
    }
}

void GameLevelManager::Load(const GameRecord& record) {
    if (record.IsNewGame())
        return SetDefaultData();
    _saved = static_cast<const LevelPart&>(record);
    CurrentGameLevelId = record.currentGameLevel;
}

void GameLevelManager::SubManagerLoad(const GameRecord& record) {
    LevelSequence::Load(record, GetGameLevel(CurrentGameLevelId));
    if (!record.IsNewGame())
        GameManager::Instance()->GameRecordUpdate();
}

void GameLevelManager::Save(GameRecord& record) {
    LevelSequence::Save(record, GetGameLevel(CurrentGameLevelId));
    static_cast<LevelPart&>(record) = _saved;
    record.currentGameLevel = CurrentGameLevelId;
}

void GameLevelManager::Init() {
    _autoPopEvtOfflineEarning =
        std::make_shared<AutoPopEvent>(Engine::Callback<>{this, &GameLevelManager::HandleOfflineEarning});
    const bool canResume = _saved.IsFirstGameLevel && TableManager::TbPrisonLevel().Contains(CurrentGameLevelId);
    LoadGameLevel(canResume ? CurrentGameLevelId : GameLevelConfig::Instance().firstGameLevelId, false);
    // The hour's earnings are saved with the hour.
    SimGameTimer::Instance()->AddHourlySaveListener({this, &GameLevelManager::ApplyOnlineEarningPerHour});

    EnableLvActiveTimeStampUpdate = false;
    if (!Progress::HasSeenOpening())
        Messages::OnEndGuide.AddListener(
            this, [this](GuideId guide) { EnableLvActiveTimeStampUpdate |= guide == GuideId::Simulation; });
    _isInitDone = true;
}

void GameLevelManager::LoadGameLevel(int gameLevelId, bool isOpenLoadUi) {
    if (_currentLeveId == gameLevelId)
        Engine::Log::Error("重复调用 LoadGameLevel gameLevelId:" + std::to_string(gameLevelId));
    else if (!_nextLeveId)
        Start(SwitchTo(gameLevelId, isOpenLoadUi));
}

Engine::Routine GameLevelManager::SwitchTo(int gameLevelId, bool isOpenLoadUi) {
    const std::string& scenePath = TableManager::TbPrisonLevel().GetById(gameLevelId).ScenePath;
    LevelSequence::BeforeSwitch();
    _nextLeveId = gameLevelId;

    Engine::Callback<> onLoaded{this, &GameLevelManager::OnLoadGameLevelCompleted};
    if (isOpenLoadUi && LevelSequence::OpenClouds(GetLevelName(gameLevelId), onLoaded)) {
        onLoaded = {};
        co_await Engine::Seconds(kCloudSeconds);
    }

    _switchingLevel = true;
    // Before the first prison saving is blocked anyway, and no transaction can be opened.
    if (_currentLeveId) {
        OnLeaveGameLevelPreEvent();
        _savesOnHold.emplace(ETransactionName::GameLevelExit);
    }
    _currentLeveId.reset();
    LevelSequence::BeforeLoad();
    CurrentGameLevelId = gameLevelId;
    _loadingPages.emplace();
    ScenesManager::LoadSubLevel(scenePath, onLoaded, true);
}

void GameLevelManager::OnLeaveGameLevelPreEvent() {
    const ScopedTransaction transaction(ETransactionName::GameLevelExit);
    // Earnings that were not taken go with their pop-up. The stamp stands still, so they are offered on the next visit.
    _offlineEarningWhenPageOpen.reset();
    LevelSequence::Leave();
}

void GameLevelManager::OnLoadGameLevelCompleted() {
    try {
        EnterLoadedLevel();
    } catch (const std::exception& error) {
        // Half a prison can be neither played nor left. Saves are still on hold, so the files stay as they were.
        Engine::Fail("The prison " + GetLevelName(CurrentGameLevelId) + " cannot be entered: " + error.what());
    }
    _loadingPages.reset();
}

void GameLevelManager::EnterLoadedLevel() {
    _currentLeveId = _nextLeveId;
    Messages::MainPageClear.Broadcast();

    GameLevelRecordData& record = GetGameLevel(CurrentGameLevelId);
    record.activeTime = Engine::Time::Now();
    RecordGameLvProgress(CurrentGameLevelId);
    if (!std::exchange(record.HasEntered, true)) {
        record.LatestLvActiveTimeStamp = Engine::Time::Now();
        AnalyticsUtil::OnMapEvent(CurrentGameLevelId, kMapEventArrived, 0);
    }
    // Time away is counted up to here, so the stamp must stand still until the offline pop-up has looked at it.
    EnableLvActiveTimeStampUpdate = false;

    GameManager::Instance()->LoadWhenGameLevelEnter();
    // The first prison of a run is also saved once, when it stands, and not room by room.
    if (!_savesOnHold)
        _savesOnHold.emplace(ETransactionName::RoomUnlock);
    LevelSequence::BringUp(std::exchange(_isFirst, false));
    if (Engine::Scenes::FindObject("SplashCanvas"))
        Messages::OnLoadingComplete.AddListener(this, &GameLevelManager::AutoPopLevelEnter);
    else
        AutoPopLevelEnter();
    LevelSequence::AfterBringUp();

    _saved.IsFirstGameLevel = true;
    _switchingLevel = false;
    _nextLeveId.reset();
    _savesOnHold.reset();
}

void GameLevelManager::AutoPopLevelEnter() {
    RegisterAutoPop_OfflineEarning();
    SevenDaysBonusManager::Instance()->RegisterAutoPop_SevenDaysReward();
    AppManager::RegisterAutoPop_AppPop();
    // The queue may still be waiting for an offline pop-up that was closed with the last prison.
    if (!_offlineEarningWhenPageOpen)
        _autoPopEvtOfflineEarning->End();
    GameManager::Instance()->RunAutoPopQueue();
}

void GameLevelManager::RecordGameLvProgress(int currLv) {
    AccountManager& account = *AccountManager::Instance();
    const int oldProgress = account.LevelProgress();
    account.SetLevelProgress(std::max(oldProgress, std::clamp(currLv, 0, TableManager::TbPrisonLevel().Count())));
    for (int id = std::max(oldProgress, 1); id < account.LevelProgress(); ++id)
        AnalyticsUtil::OnMapEvent(id, kMapEventPassed, GetGameLevel(id).LevelTotalTime);
}

void GameLevelManager::OnUpdate() {
    UpdateActivityStamp();
    for (auto& [id, cooldown] : InfoCdDic)
        if (cooldown.TimeCount >= 0)
            cooldown.TimeCount -= Engine::Time::UnscaledDelta();
}

void GameLevelManager::UpdateActivityStamp() {
    GameLevelRecordData* record = _saved.gameLevelRecordData.Find(CurrentGameLevelId);
    if (!_isInitDone || !GameLevelValid() || !EnableLvActiveTimeStampUpdate || !record)
        return;
    const Engine::DateTime now = Engine::Time::Now();
    // While the device clock is behind the stamp, it runs again over time that was counted already: the stamp waits
    // for it, so that setting the clock back and then right pays nothing, and the frames count in its place.
    const double seconds = now >= record->LatestLvActiveTimeStamp
                               ? (now - record->LatestLvActiveTimeStamp).TotalSeconds()
                               : Engine::Time::UnscaledDelta();
    record->LevelTotalTime += static_cast<float>(std::clamp(seconds, 0.0, 1.0));
    record->LatestLvActiveTimeStamp = std::max(record->LatestLvActiveTimeStamp, now);
}

void GameLevelManager::OnAppPause(bool isPaused) {
    if (isPaused) {
        EnableLvActiveTimeStampUpdate = false;
    } else if (GameLevelValid()) {
        RegisterAutoPop_OfflineEarning();
        GameManager::Instance()->RunAutoPopQueue();
    } else {
        EnableLvActiveTimeStampUpdate = true;
    }
}

} // namespace Gaolwick
