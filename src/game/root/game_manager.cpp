/*
 * Carries the game record from the loaded save to the managers and back. On the first frame the
 * record is loaded and fitted, the long-lived managers load from it, and only then are they
 * initialised. The record stays in _currGameRecord, where each prison's managers find their share
 * on entry and which Keep replaces with a newer one. Saving is blocked from the start of loading
 * until the first prison has loaded. Apart from that, the frame update runs the allowance's
 * countdown, which two public flags gate.
 */
#include "game/root/game_manager.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/tasks/async.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/debug/gm_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/app_config.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "game/root/managers.h"
#include "game/root/record_check.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

using Engine::Clock;

/// The build that gave items and ranks their finer levels.
constexpr int kFinerLevelsBuild = 7000;
/// An earlier build's officer level, and the one that takes its place.
constexpr std::pair<int, int> kOfficerLevelUpdates[] = {{1, 1},  {2, 4},  {3, 6},  {4, 10}, {5, 13},
                                                        {6, 16}, {7, 18}, {8, 22}, {9, 24}};

} // namespace

REGISTER_COMPONENT(GameManager);

void GameManager::OnCreate() {
    GameRecordManager->AddRecorder(this);
    Messages::OnEndGuide.AddListener(this, &GameManager::StartWaitForMainPageAd);
}

void GameManager::OnFirstFrame() {
    try {
        LoadGameRecordData();
        Managers::Init();
    } catch (const std::exception& error) {
        // No prison would follow, and the loading screen would wait for one for ever.
        return Engine::Fail(std::string("The game cannot be started: ") + error.what());
    }
    if (BuildConfig::Instance().Debug)
        GMManager::OnDrawInstruct().Add(&Cheats::RegisterGMHelper);
    ResetAllowanceTimeCount(false);
    // This needs the tutorial's progress, so it follows the loading. If the guide is not completed
    // yet, StartWaitForMainPageAd sets the flag later.
    IsSimGuideEndAd = TutorialManager::IsGuideCompleted(GuideId::Simulation);
}

void GameManager::LoadGameRecordData() {
    GameRecordManager->SetSaveBlockFlag(true);
    _currGameRecord = GameRecordManager->Load().value_or(RecordManager::CreateEmptyRecord());
    // Fitting comes before the managers load, because they take their state from this record.
    RecordCheck::Fit(_currGameRecord);

    Managers::Load(_currGameRecord);
}

void GameManager::Save(GameRecord& record) {
    Managers::Save(record);
    // The next start would pass over such a file, and seven of them would leave it nothing to fall back on.
    if (const std::optional<std::string> damaged = RecordCheck::FindDamage(record))
        throw Engine::Error("its " + *damaged + " makes no sense");
}

void GameManager::Keep(GameRecord& record) {
    _currGameRecord = std::move(record);
}

// Applies the same test as Save, but answers with false and a log entry where Save throws.
bool GameManager::Validate(const GameRecord& record) {
    const std::optional<std::string> damaged = RecordCheck::FindDamage(record);
    if (damaged)
        Engine::Log::Error("A save is passed over, because its " + *damaged + " makes no sense");
    return !damaged;
}

void GameManager::LoadWhenGameLevelEnter() {
    // The prison's managers load before the block is lifted. A save in between would gather from
    // managers that have not yet taken their state from the record, and overwrite the player's
    // progress.
    GameLevelManager::Instance()->SubManagerLoad(_currGameRecord);
    GameRecordManager->SetSaveBlockFlag(false);
}

void GameManager::GameRecordUpdate() {
    AccountManager& account = *AccountManager::Instance();
    // The stamp is read from the record, which a new game and every save of this run have brought up to date.
    const bool isOld = _currGameRecord.LastSavedBundleVersion < kFinerLevelsBuild &&
                       AppConfig::Instance().BundleVersionCode >= kFinerLevelsBuild;
    // The exchange runs only for an old save: the first call sets the flag and goes on, later ones
    // return here. The record's stamp stays old until a save replaces it, so without the flag a
    // second call would convert again and turn level 2 into 4 and then 10.
    if (!isOld || std::exchange(_isRecordUpdated, true))
        return;

    const ScopedTransaction transaction(ETransactionName::RecordUpdate);
    // Level 5 becomes 13, for example. A level without a row, such as 0 or 10, stays as it is.
    const auto update = std::ranges::find(kOfficerLevelUpdates, account.OfficerLevel(), &std::pair<int, int>::first);
    if (update != std::end(kOfficerLevelUpdates))
        account.LevelSet(update->second);
    RoomInstanceManager::Current()->UpdateItemRecord7000();
}

void GameManager::AddAutoPopEvent(std::shared_ptr<IAutoPopEvent> popEvent) {
    _autoPopHandler.AddEvent(std::move(popEvent));
}

void GameManager::RunAutoPopQueue() {
    _autoPopHandler.StartPopQueue();
}

void GameManager::RunAutoPopQueue(float delaySeconds) {
    Engine::After(delaySeconds, Clock::Real, {this, [this] { RunAutoPopQueue(); }});
}

void GameManager::ResetAllowanceTimeCount(bool isLongTime) {
    _allowanceTimeCount =
        isLongTime ? EconomyConfig::Instance().AllowanceLongCD : EconomyConfig::Instance().AllowanceShortCD;
}

void GameManager::OnUpdate() {
    // The countdown stands still while the entry is shown.
    if (IsAllowanceShow)
        return;
    _allowanceTimeCount -= Engine::Time::UnscaledDelta();
    // The time also runs during the first guide and may fall below zero, in which case the message
    // goes out in the first update after the flag is set. It is repeated in each update until the
    // entry is shown or the countdown is reset.
    if (_allowanceTimeCount <= 0 && IsSimGuideEndAd)
        Messages::OnAllowanceRefresh.Broadcast(true);
}

void GameManager::StartWaitForMainPageAd(GuideId guide) {
    auto openSlot = [this] {
        Messages::OnMainPageAdShow.Broadcast();
        IsSimGuideEndAd = true;
    };
    // The end of another guide has no effect here. The flag changes only after the delay and after
    // the broadcast, so the countdown cannot announce an allowance before then.
    if (guide == GuideId::Simulation)
        Engine::After(EconomyConfig::Instance().FirstMainPageAdShow, Clock::Real, {this, openSlot});
}

void GameManager::OnAppPause(bool isPaused) {
    AnalyticsUtil::OnAppPause(isPaused);
}

void GameManager::OnQuit() {
    AnalyticsUtil::OnGameExit();
}

} // namespace Gaolwick
