// The cleaners of the running prison, their day, the clean clothes and the garbage. By the stage of their day they
// sweep, wash clothes in the laundry or carry them to the bathhouses.
//
// The bodies for the garbage are in factotum_garbage.cpp.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/parts/prison_parts.h"
#include "game/framework/singleton.h"
#include "game/prison/actors/factotum/factotum_controller.h"
#include "game/prison/inmates/staff/factotum_rooms.h"
#include "game/prison/inmates/staff/staff_service.h"

namespace Gaolwick {

class PrisonerController;

class FactotumManager final : public LevelManager<FactotumManager>, public StaffServiceOf<FactotumController> {
public:
    FactotumManager() : StaffServiceOf(PrisonOfficialType::Factotum) {}

    /// These also carry the count of garbage in each room, which must be loaded before the rooms are built.
    void Load(const GameRecord& record, const GameLevelRecordData& lvRecord);
    void Save(GameRecord& record, GameLevelRecordData& lvRecord) const;
    void OnEnterGameLevelPost();

    /// In the order of hiring.
    const Staff& AllFactotum() const { return _staff; }
    bool FactotumFull() const { return IsFull(); }
    int FactotumCount() const { return SavedCount(); }
    void Spawn();

    /// Null only while the schedule has never covered the time of day.
    const FactotumScheduleStage* CurrentStage() const { return _currentStage; }

    // The rooms, in the order in which they became known. A record is made on first request.

    const std::vector<UtilityRoomInfo>& AllUtilityRoom() const { return _allUtilityRoom; }
    /// Null until one has been built.
    const LaundryInfo* Laundry() const { return _laundry ? &*_laundry : nullptr; }
    /// By room instance id.
    const Engine::OrderedMap<int, BathhouseInfo>& AllBathhouse() const { return _allBathhouse; }
    UtilityRoomInfo GetUtilityRoomInfo(RoomInstance& room);
    /// There is only one laundry, whichever room is named.
    LaundryInfo& GetLaundryInfo(RoomInstance& room);
    BathhouseInfo& GetBathhouseInfo(RoomInstance& room);

    // Garbage.

    RoomFactotumInfo& GetRoomFactotumInfo(RoomInstance& room);
    /// The same, but null for a room that has none yet.
    const RoomFactotumInfo* FindRoomFactotumInfo(const RoomInstance& room) const;
    /// The nearest piece that no cleaner has claimed, or none.
    Engine::Ref<InteractionFixedGarbage> FindNearestGarbage(const Engine::Vec3& position) const;
    /// The first idle cleaner takes it.
    void OfferGarbage(InteractionFixedGarbage& garbage) const;
    /// The saved count.
    int GetRoomInstanceGarbageCount(int roomInstanceId) { return _saved.RoomInstanceGarbageCountMap[roomInstanceId]; }
    void SetRoomInstanceGarbageCount(int roomInstanceId, int count) {
        _saved.RoomInstanceGarbageCountMap[roomInstanceId] = count;
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SpawnOne() override { Spawn(); }
    void DismissFirst() override;

    void UpdateSchedule();
    void ReselectActivities() const;
    void OnNewInteraction(Engine::Ref<InteractionBase> interaction);
    void OnRoomInstanceUnlocked(Engine::Ref<RoomInstance> room);
    void OnNewCleanClothesPoint(Engine::Ref<CleanClothesPoint> point);
    void OnNewPrisoner(Engine::Ref<PrisonerController> prisoner);
    void OnPrisonerDisable(Engine::Ref<PrisonerController> prisoner);
    void ExpectClothes(const PrisonerController& prisoner, int change);
    void DrawDebug();

    void UpdateGarbageSpawn();
    void OnNewGarbage(Engine::Ref<InteractionFixedGarbage> garbage);
    void OnActorEnterRoom(Engine::Ref<RoomInstance> room, Engine::Ref<ActorController> actor);
    void OnActorLeaveRoom(Engine::Ref<RoomInstance> room, Engine::Ref<ActorController> actor);

    const FactotumScheduleStage* _currentStage = nullptr;
    std::vector<UtilityRoomInfo> _allUtilityRoom;
    std::optional<LaundryInfo> _laundry;
    Engine::OrderedMap<int, BathhouseInfo> _allBathhouse;

    // Both by room instance id.
    Engine::OrderedMap<int, RoomFactotumInfo> _roomGarbage;
    float _garbageSpawnTime = 0;

    FactotumPart _saved;
};

} // namespace Gaolwick
