// The root of the main scene. It loads the save, starts every long-lived manager in order, gathers each save from them,
// and owns the queue of automatic pop-ups and the countdown to the next allowance.
#pragma once

#include "game/commerce/auto_pop_queue.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/record_manager.h"
#include "game/framework/singleton.h"

namespace Gaolwick {

class GameManager final : public Singleton<GameManager>, public IRecorder {
public:
    /// True while the main page shows the allowance's entry.
    bool IsAllowanceShow = false;
    /// Whether the main page may make its offers, which it does not during the first guide.
    bool IsSimGuideEndAd = false;

    void Save(GameRecord& record) override;
    void Keep(GameRecord& record) override;
    bool Validate(const GameRecord& record) override;

    /// Loads the managers of the prison that has just been entered, and allows saving.
    void LoadWhenGameLevelEnter();
    /// Brings a save from before build 7000 up to date, once.
    void GameRecordUpdate();

    void AddAutoPopEvent(std::shared_ptr<IAutoPopEvent> popEvent);
    /// Starts the queue unless it is running.
    void RunAutoPopQueue();
    /// The same after this many real seconds.
    void RunAutoPopQueue(float delaySeconds);

    void ResetAllowanceTimeCount(bool isLongTime);

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnAppPause(bool isPaused) override;
    void OnQuit() override;

    void LoadGameRecordData();
    void StartWaitForMainPageAd(GuideId guide);

    Engine::Ref<RecordManager> GameRecordManager;
    AutoPopQueueHandler _autoPopHandler;
    /// The newest state: as loaded, and then as last saved. Each prison's managers load from it.
    GameRecord _currGameRecord;
    float _allowanceTimeCount = 0;
    bool _isRecordUpdated = false;

    FIELDS(GameRecordManager)
};

} // namespace Gaolwick
