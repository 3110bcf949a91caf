// Every manager, and the order in which it is loaded, started, saved and left. The order is behaviour: each step may
// rely on those before it. A new feature adds its manager to the lists here, and nowhere else.
//
// A manager's `Load` takes its defaults itself when the record is a new player's (`GameRecord::IsNewGame`). Its saved
// members are declared once, in its part of the record (game/framework/save/parts/), which it copies whole.
#include "game/root/managers.h"

#include "engine/core/frame.h"
#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/shop/iap_manager.h"
#include "game/commerce/shop/shop_manager.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/online_reward_manager.h"
#include "game/commerce/timed_rewards/seven_days_bonus_manager.h"
#include "game/features/dispatch/dispatch_manager.h"
#include "game/features/dispatch/hold_jailer_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/app_util.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/boot/quillbase_manager.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/save/unbuilt_feature.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/time_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_preload_manager.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/prison/actors/world_ui/actor_bubble_manager.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/economy/accelerate_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/level_sequence.h"
#include "game/prison/level/pages/cloud_load_overlay.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

/// The members of the record that no manager of this build owns: the player's name, and the jailer cards and draw
/// permissions of a scheme that is not built. They pass from the loaded save to every later one.
class UnownedMembers final
    : public UnbuiltFeature<UnownedMembers, &GameRecord::UserName, &GameRecord::ConstableCharaOwnedData,
                            &GameRecord::GachaPermissionFreeDic, &GameRecord::GachaPermissionAds,
                            &GameRecord::GachaPermissionAdsStartRecoverTime> {};

constexpr float kFrameRateSampleDelay = 12;
constexpr float kMusicFadeSeconds = 0.2f;

} // namespace

// The feature managers, which live for the whole run.

void Managers::Load(const GameRecord& record) {
    TutorialManager::AnswerProgress();
    AccountManager::Instance()->Load(record);
    GameLevelManager::Instance()->Load(record);
    AccelerateManager::Instance()->Load(record);
    ShopManager::Instance()->Load(record);
    TutorialManager::Instance()->Load(record);
    TimeManager::Instance()->Load(record);
    OnlineRewardManager::Instance()->Load(record);
    SevenDaysBonusManager::Instance()->Load(record);
    OfficialBusinessManager::Instance()->Load(record);
    HoldJailerManager::Instance()->Load(record);
    DispatchManager::Instance()->Load(record);
    NewYearActivityManager::Instance()->Load(record);
    UnownedMembers::Instance()->Load(record);
}

void Managers::Init() {
    UIPreloadManager::Instance()->PreloadPageLowPriority();
    UIManager::Instance()->Init();

    WorldUI::Instance()->Init();
    TutorialManager::Instance()->Init();
    FlyItemManager::Instance()->Init();
    AccountManager::Instance()->Init();
    HoldJailerManager::Instance()->Init();
    DispatchManager::Instance()->Init();
    ItemAttributeManager::Init();
    GameLevelManager::Instance()->Init();
    OnlineRewardManager::Instance()->Init();
    SevenDaysBonusManager::Instance()->Init();
    ShopManager::Instance()->Init();
    OfficialBusinessManager::Instance()->Init();
    NewYearActivityManager::Instance()->Init();
    QuillbaseManager::CheckUMP();
    IAPManager::Instance()->InitIap();
    AdMgr::Instance();
    AnalyticsUtil::OnGameStart();
    Engine::After(kFrameRateSampleDelay, Engine::Clock::Real,
                  [] { AnalyticsUtil::QorUserSetOnce("first_loading_fps", std::to_string(AppUtil::FPS())); });
}

// The tutorial and the official business load with the feature managers, but save with the prison's
// (`LevelSequence::Save`).
void Managers::Save(GameRecord& record) {
    AccountManager::Instance()->Save(record);
    GameLevelManager::Instance()->Save(record);
    AccelerateManager::Instance()->Save(record);
    ShopManager::Instance()->Save(record);
    TimeManager::Instance()->Save(record);
    OnlineRewardManager::Instance()->Save(record);
    SevenDaysBonusManager::Instance()->Save(record);
    HoldJailerManager::Instance()->Save(record);
    DispatchManager::Instance()->Save(record);
    NewYearActivityManager::Instance()->Save(record);
    UnownedMembers::Instance()->Save(record);
}

// The managers of a prison, which come and go with its scene. `GameLevelManager` calls these.

void LevelSequence::BeforeSwitch() {
    PrisonEventManager::Instance()->EndEvent(true);
}

void LevelSequence::Leave() {
    NewYearActivityManager::Instance()->OnExitGameLevel();
    TrialManager::Instance()->OnExitGameLevel();
    GameLevelManager::LeaveGameLevelPreEvent()();
    if (const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current())
        prisoners->RebellionContext().OnLeaveGameLevelPreEvent();
    UIManager::Instance()->CloseAll({UIPageID::CloudLoadPage});
    AudioManager::ReleaseStreams();
    CameraManager::Instance()->UnloadLevelCamera();
}

void LevelSequence::BeforeLoad() {
    FlyItemManager::Instance()->OnEnterGameLevelPre();
    WorldUI::Instance()->OnEnterGameLevelPre();
    ItemAttributeManager::OnEnterGameLevelPre();
    ModelMergerManager::Instance()->ClearAll();
}

// Before the rooms are built: the cleaners' saved garbage must be there when the rooms' spots announce themselves.
void LevelSequence::Load(const GameRecord& record, GameLevelRecordData& lvRecord) {
    SimGameTimer::Instance()->Load(record, lvRecord);
    QuestManager::Instance()->Load(record);
    RoomInstanceManager::Current()->Load(record);
    PrisonerManager::Current()->Load(record, lvRecord);
    JailerManager::Current()->Load(record, lvRecord);
    CookManager::Current()->Load(record, lvRecord);
    DoctorManager::Current()->Load(record, lvRecord);
    FactotumManager::Current()->Load(record, lvRecord);
    TrialManager::Instance()->Load(record, lvRecord);
}

void LevelSequence::BringUp(bool isFirstOfRun) {
    TimeManager::Instance()->Init();
    TutorialManager::Instance()->OnEnterGameLevelPost();
    if (!isFirstOfRun) {
        AudioManager::StopCurrentMusic(kMusicFadeSeconds);
        AudioManager::PlayMusic(AudioConfig::Instance().GetRandomMusic());
    }
    QuestManager::Instance()->InitLevelQuestData();

    RoomInstanceManager::Current()->OnEnterGameLevelPost();
    PrisonerManager::Current()->OnEnterGameLevelPost();

    JailerManager::Current()->OnEnterGameLevelPost();
    CookManager::Current()->OnEnterGameLevelPost();
    FactotumManager::Current()->OnEnterGameLevelPost();

    DayNightManager::Current()->OnEnterGameLevelPost();

    PrisonerSpawnManager::Current()->OnEnterGameLevelPost();
    NewYearActivityManager::Instance()->OnEnterGameLevelPost();
    QuestManager::Instance()->InitAfter();
    TrialManager::Instance()->Init();
    CameraManager::Instance()->LoadVirtualCam();

    UIManager::Instance()->OpenPage(UIPageID::MainPage);
    UIManager::Instance()->OpenPage(UIPageID::MainInfoBarPage);
    TutorialManager::Instance()->TryStartGuide_Comic();
    TutorialManager::Instance()->TryStartGuide_Simulation();
    PrisonEventManager::Instance()->Init();

    ActorBubbleManager::Instance()->Init();
    Messages::OnGameLevelEnter.Broadcast();
}

void LevelSequence::AfterBringUp() {
    PerformanceManager::Instance()->ReleaseUnusedMeshes();
    TutorialManager::Instance()->TryStartGuide_HoldJailer();
    TutorialManager::Instance()->OnLoad_OfficialBusiness();
    AnalyticsUtil::OnMapEnter();
    ModelHighlightPreview::Resets();

    if (const auto clouds = UIManager::Instance()->GetPage<CloudLoadOverlay>(UIPageID::CloudLoadPage))
        clouds->StartClose();
}

// Saves are on hold between two prisons, so every manager is there.
void LevelSequence::Save(GameRecord& record, GameLevelRecordData& lvRecord) {
    SimGameTimer::Instance()->Save(record, lvRecord);
    PrisonerManager::Current()->Save(record, lvRecord);
    JailerManager::Current()->Save(record, lvRecord);
    FactotumManager::Current()->Save(record, lvRecord);
    CookManager::Current()->Save(record, lvRecord);
    DoctorManager::Current()->Save(record, lvRecord);
    RoomInstanceManager::Current()->Save(record);
    TrialManager::Instance()->Save(record, lvRecord);
    QuestManager::Instance()->Save(record);
    TutorialManager::Instance()->Save(record);
    OfficialBusinessManager::Instance()->Save(record);
}

} // namespace Gaolwick
