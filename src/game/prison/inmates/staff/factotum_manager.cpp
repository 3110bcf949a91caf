/*
 * Keeps the cleaners, the rooms they work from and the clothes that laundry and bathhouses need.
 * Messages fill the room records in whatever order they arrive, so each getter makes its record on
 * first request. Each simulated frame updates the schedule and the litter before the staff is
 * driven, and a new stage makes every cleaner choose his activity again. Prisoners who come and go
 * change the count expected at their bathhouse, which in turn sets how much its clothes point may
 * hold.
 */
#include "game/prison/inmates/staff/factotum_manager.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/prison/actors/factotum/factotum_state_machine.h"
#include "game/prison/actors/interactions/interaction_base.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using PrisonUtility::BelongsToType;

void DrawStock(const Ref<CleanClothesPoint>& point) {
    if (point)
        DebugGui::Label(Engine::Format("衣服：{0}/{1}  已预订：{2}  将送达：{3}", point->ClothesCount(),
                                       point->MaxClothesCount(), point->BookingCount(), point->DeliveryCount()));
}

} // namespace

REGISTER_COMPONENT(FactotumManager);

void FactotumManager::OnCreate() {
    Messages::OnNewInteraction.AddListener(this, &FactotumManager::OnNewInteraction);
    Messages::OnRoomInstanceUnlocked.AddListener(this, &FactotumManager::OnRoomInstanceUnlocked);
    Messages::OnNewCleanClothesPoint.AddListener(this, &FactotumManager::OnNewCleanClothesPoint);
    Messages::OnNewPrisoner.AddListener(this, &FactotumManager::OnNewPrisoner);
    Messages::OnPrisonerDisable.AddListener(this, &FactotumManager::OnPrisonerDisable);
    Messages::OnActorEnterRoom.AddListener(this, &FactotumManager::OnActorEnterRoom);
    Messages::OnActorLeaveRoom.AddListener(this, &FactotumManager::OnActorLeaveRoom);
    Messages::OnNewGarbage.AddListener(this, &FactotumManager::OnNewGarbage);
    GMManager::AddCategoryDebug("杂役", {this, &FactotumManager::DrawDebug});
}

void FactotumManager::Load(const GameRecord& record, const GameLevelRecordData& lvRecord) {
    StaffService::Load(record, lvRecord);
    // Copies only the FactotumPart base out of the level record. Save writes back that same slice,
    // so the other parts of the record stay as they are.
    _saved = static_cast<const FactotumPart&>(lvRecord);
}

void FactotumManager::Save(GameRecord& record, GameLevelRecordData& lvRecord) const {
    StaffService::Save(record, lvRecord);
    static_cast<FactotumPart&>(lvRecord) = _saved;
}

void FactotumManager::OnEnterGameLevelPost() {
    // Sets the stage before the saved cleaners appear, so they start with a schedule already in
    // force.
    UpdateSchedule();
    SpawnSavedStaff();
}

void FactotumManager::OnUpdate() {
    const bool isSimulating = IsSimulating();
    if (isSimulating) {
        UpdateSchedule();
        UpdateGarbageSpawn();
    }
    DriveStaff(isSimulating);
}

void FactotumManager::Spawn() {
    // Taken by copy, so it doesn't point into the list. At least one utility room must be known.
    const UtilityRoomInfo home = Engine::Random::Pick(_allUtilityRoom);
    const int actorId = RandomActorId();
    const auto cleaner = ActorController::GetNewActor<FactotumController>(StaffConfig::Instance().FactotumPrefab);
    cleaner->UtilityRoomInfo = home;
    cleaner->Object().SetPosition(home.UtilityRoom->ArtInfo().SpawnPoint);
    cleaner->Init(actorId);
    _staff.push_back(cleaner);
}

void FactotumManager::DismissFirst() {
    const Ref<FactotumController> cleaner = _staff.front();
    // The local reference keeps hold of him after the erase, so that he can be switched off below.
    _staff.erase(_staff.begin());
    cleaner->Object().SetActive(false);
}

UtilityRoomInfo FactotumManager::GetUtilityRoomInfo(RoomInstance& room) {
    // A room can be reported by its furniture and again by its unlocking. The search keeps it from
    // being listed twice, which would also make Spawn choose it more often.
    for (const UtilityRoomInfo& known : _allUtilityRoom)
        if (known.UtilityRoom == &room)
            return known;
    return _allUtilityRoom.emplace_back(UtilityRoomInfo{room});
}

LaundryInfo& FactotumManager::GetLaundryInfo(RoomInstance& room) {
    // There is one laundry record, and the room passed on the first call is the one it keeps.
    // Later calls return it whatever room they pass.
    if (!_laundry)
        _laundry.emplace().Room = room;
    return *_laundry;
}

BathhouseInfo& FactotumManager::GetBathhouseInfo(RoomInstance& room) {
    // The index makes an empty record if there is none. A prisoner can thus be counted before
    // anything in his bathhouse has reported in, and the count is kept.
    BathhouseInfo& bathhouse = _allBathhouse[room.Id()];
    bathhouse.Bathhouse = room;
    return bathhouse;
}

void FactotumManager::UpdateSchedule() {
    const FactotumSchedule& schedule =
        TableManager::TbFactotumSchedule().GetById(GameLevelManager::Instance()->CurrentGameLevelId);
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    const FactotumScheduleStage* stage = schedule.StageAt(clock->GameHour(), clock->GameMinute());
    // Compared by address, so the cleaners are interrupted only when the stage really changes. A
    // time without a stage leaves the last one in force.
    if (!stage || stage == _currentStage)
        return;
    // Stored before the cleaners and listeners are told, so whoever asks for the stage in response
    // gets the new one.
    _currentStage = stage;
    ReselectActivities();
    Messages::OnFactotumScheduleChange.Broadcast();
}

void FactotumManager::ReselectActivities() const {
    for (const auto& cleaner : _staff)
        cleaner->FactotumStateMachine->OnStageChange();
}

void FactotumManager::OnNewInteraction(Ref<InteractionBase> interaction) {
    const Ref<RoomInstance> room = PrisonUtility::GetRoomInstance(*interaction);
    if (!room)
        return;
    // The order of the tests matters: anything in a utility room registers that room, and only
    // outside it is a tub looked for. A tub is known by its own type, so it goes to the laundry
    // record without a test of the room.
    if (room->Type() == PrisonRoomType::UtilityRoom)
        GetUtilityRoomInfo(*room);
    else if (BelongsToType(*interaction, PrisonItemType::DollyTub))
        GetLaundryInfo(*room).DollyTubList.push_back(interaction);
    else if (room->Type() == PrisonRoomType::Bathhouse)
        GetBathhouseInfo(*room);
}

void FactotumManager::OnRoomInstanceUnlocked(Ref<RoomInstance> room) {
    if (room->Type() == PrisonRoomType::UtilityRoom)
        GetUtilityRoomInfo(*room);
    else if (room->Type() == PrisonRoomType::Laundry)
        ReselectActivities();
}

void FactotumManager::OnNewCleanClothesPoint(Ref<CleanClothesPoint> point) {
    if (const Ref<RoomInstance> laundry = BelongsToType(*point, PrisonRoomType::Laundry)) {
        GetLaundryInfo(*laundry).ClothesPoint = point;
        // The limit is passed as a function, not a number, because the prisoner count changes
        // after the point has been set up.
        point->SetMaxCleanClothesCount([] { return PrisonerManager::Current()->PrisonerCount(); });
    } else if (const Ref<RoomInstance> room = BelongsToType(*point, PrisonRoomType::Bathhouse)) {
        // A reference to the record, not a copy, so the function below sees later changes by
        // ExpectClothes: after three arrivals and one departure it returns 2.
        const Ref<BathhouseInfo> bathhouse = GetBathhouseInfo(*room);
        bathhouse->ClothesPoint = point;
        point->SetMaxCleanClothesCount([bathhouse] { return bathhouse->ExpectedClothesCount; });
    }
}

void FactotumManager::OnNewPrisoner(Ref<PrisonerController> prisoner) {
    ExpectClothes(*prisoner, 1);
}

void FactotumManager::OnPrisonerDisable(Ref<PrisonerController> prisoner) {
    ExpectClothes(*prisoner, -1);
}

void FactotumManager::ExpectClothes(const PrisonerController& prisoner, int change) {
    // A prisoner whose rooms include no bathhouse is counted nowhere. PrisonerRoomInfo must be set
    // before his arrival is announced, and the count balances as long as he has the same bathhouse
    // when he leaves.
    if (const Ref<RoomInstance> bathhouse = prisoner.PrisonerRoomInfo->Bathhouse)
        GetBathhouseInfo(*bathhouse).ExpectedClothesCount += change;
}

void FactotumManager::DrawDebug() {
    DrawHiringDebug();
    if (_laundry) {
        DebugGui::Header(PrisonUtility::GetRoomName(*_laundry->Room));
        // A room without a clothes point yet shows its header alone, since DrawStock skips an
        // empty reference.
        DrawStock(_laundry->ClothesPoint);
    }
    for (const auto& [roomId, bathhouse] : _allBathhouse) {
        const RoomInstance& room = *bathhouse.Bathhouse;
        DebugGui::Header(Engine::Format("{0} {1} {2}", roomId, room.RoomInfo().Id, PrisonUtility::GetRoomName(room)));
        DrawStock(bathhouse.ClothesPoint);
    }
}

} // namespace Gaolwick
