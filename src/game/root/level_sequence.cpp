// The order in which a prison's features are loaded, started, saved and left. The order is behaviour: each step may
// rely on those before it.
#include "game/prison/level/level_sequence.h"

#include "game/commerce/pages/offline_popup.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/prison_event_manager.h"
#include "game/features/quests/quest_manager.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/audio/audio_manager.h"
#include "game/framework/messages/account_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/time_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "game/presentation/lighting/day_night_manager.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/presentation/performance/performance_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/world_ui/actor_bubble_manager.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/prisoner_spawn_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/inmates/staff/doctor_manager.h"
#include "game/prison/inmates/staff/factotum_manager.h"
#include "game/prison/inmates/staff/jailer_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_attributes.h"
#include "game/prison/level/pages/cloud_load_overlay.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_manager.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick::LevelSequence {
namespace {

constexpr float kMusicFadeSeconds = 0.2f;

} // namespace

void BeforeSwitch() {
    PrisonEventManager::Instance()->EndEvent(true);
}

bool OpenClouds(const std::string& sceneName, Engine::Callback<> onLoaded) {
    const auto clouds = UIManager::Instance()->OpenPage<CloudLoadOverlay>(UIPageID::CloudLoadPage);
    if (clouds)
        clouds->SetTargetLevel(sceneName, std::move(onLoaded));
    return static_cast<bool>(clouds);
}

void Leave() {
    NewYearActivityManager::Instance()->OnExitGameLevel();
    GameLevelManager::LeaveGameLevelPreEvent()();
    if (const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current())
        prisoners->RebellionContext().OnLeaveGameLevelPreEvent();
    UIManager::Instance()->CloseAll({UIPageID::CloudLoadPage});
    AudioManager::ReleaseStreams();
    CameraManager::Instance()->UnloadLevelCamera();
}

void BeforeLoad() {
    FlyItemManager::Instance()->OnEnterGameLevelPre();
    WorldUI::Instance()->OnEnterGameLevelPre();
    ItemAttributeManager::OnEnterGameLevelPre();
    ModelMergerManager::Instance()->ClearAll();
    PerformanceManager::Instance()->StartReleaseNotUsedMeshLod();
}

void BringUp(bool isFirstOfRun) {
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

void AfterBringUp() {
    PerformanceManager::Instance()->EndReleaseNotUsedMeshLod();
    TutorialManager::Instance()->TryStartGuide_HoldJailer();
    AnalyticsUtil::OnMapEnter();
    ModelHighlightPreview::Resets();

    if (const auto clouds = UIManager::Instance()->GetPage<CloudLoadOverlay>(UIPageID::CloudLoadPage))
        clouds->StartClose();
}

void Load(const GameRecord& record, GameLevelRecordData& lvRecord) {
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

// Saves are on hold between two prisons, so every manager is there.
void Save(GameRecord& record, GameLevelRecordData& lvRecord) {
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

bool OpenOfflinePage(const OfflineEarningResult& earning) {
    const auto popup = UIManager::Instance()->OpenPage<OfflinePopup>(UIPageID::OfflinePage);
    if (popup)
        popup->UpdateData(earning);
    return static_cast<bool>(popup);
}

void FlyOfflineEarnings(int cash, std::optional<Engine::Vec2> cashFrom, int exp, std::optional<Engine::Vec2> expFrom) {
    FlyItemManager& flights = *FlyItemManager::Instance();
    if (cashFrom)
        flights.FlyFromScreenPoint(FlyItemType::Cash, *cashFrom, cash, &FlyItemManager::AnnounceCash);
    else
        FlyItemManager::AnnounceCash();
    if (expFrom && exp > 0)
        flights.FlyExpScreenPoint(GainExpEffectType::Strong, *expFrom, exp, &FlyItemManager::AnnounceExp);
    else
        FlyItemManager::AnnounceExp();
}

int EnteredPrisonerCount(const RoomInstance& cell) {
    const auto livesThere = [&cell](const auto& prisoner) { return &prisoner->Cell() == &cell; };
    return static_cast<int>(std::ranges::count_if(PrisonerManager::Current()->AllEnterCompletePrisoner(), livesThere));
}

int StaffCount(PrisonOfficialType type) {
    const StaffService* staff = StaffService::Of(type);
    return staff ? staff->LiveCount() : 0;
}

int TotalBedCount() {
    const Engine::Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    return prisoners ? prisoners->TotalBedCount() : 0;
}

} // namespace Gaolwick::LevelSequence
