// Who is in the prison: the beds, new arrivals, those who come back from the save, and those who leave.
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/save/game_record.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/actors/interactions/interaction_fixed_bed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

#include <ranges>

namespace Gaolwick {
namespace {

using Engine::Ref;

// Null in two cases: the actor id is unknown, or its row is not a prisoner's.
const Prisoner* RowOf(const PrisonerRecord& record) {
    const Actor* actor = TableManager::TbActor().GetOrDefault(record.ActorId);
    return actor ? actor->As<Prisoner>() : nullptr;
}

// Spawn looks the bed up without a check of its own, so a saved record has to pass here first. A
// bed with two points accepts the indices 0 and 1.
bool HasBedIn(const PrisonerRecord& record, const PrisonerRoomInfo& cell) {
    const Ref<InteractionFixedBed> bed = cell.BedInteractionMap.GetOr(record.BedItemInstanceId);
    return bed && record.BedIndex >= 0 && record.BedIndex < std::ssize(bed->Points());
}

} // namespace

void PrisonerManager::SetDefaultData() {
    _prisonerRoomRecord.Clear();
    _saved._finalMoralizeCount = 0;
    _saved._enterPrisonerCount = 0;
}

void PrisonerManager::Load(const GameRecord& record, const GameLevelRecordData& lvRecord) {
    SetDefaultData();
    if (record.IsNewGame())
        return;
    // Copies just the PrisonerPart of the level's record; Save writes back the same part and
    // leaves the rest of the record alone.
    _saved = static_cast<const PrisonerPart&>(lvRecord);
    for (const auto& [roomInstanceId, data] : lvRecord.PrisonerRoomRecord)
        _prisonerRoomRecord[roomInstanceId] = PrisonerRoomRecord::FromData(data);
}

void PrisonerManager::Save(GameRecord&, GameLevelRecordData& lvRecord) const {
    static_cast<PrisonerPart&>(lvRecord) = _saved;
    // Emptied first, so that the saved map holds the current cells' records and no leftovers from
    // an earlier save.
    lvRecord.PrisonerRoomRecord.Clear();
    for (const auto& [roomInstanceId, roomRecord] : _prisonerRoomRecord)
        lvRecord.PrisonerRoomRecord[roomInstanceId] = roomRecord.ToData();
}

void PrisonerManager::SetEnterPrisonerCount(unsigned count) {
    _saved._enterPrisonerCount = count;
    Messages::OnPrisonerEnter.Broadcast(count);
}

void PrisonerManager::SetFinalMoralizeCount(unsigned count) {
    _saved._finalMoralizeCount = count;
    Messages::OnFinalMoralizeCountUpdate.Broadcast(count);
}

void PrisonerManager::OnEnterGameLevelPost() {
    // What already stands in the prison is registered before the listener takes over for later
    // additions. Both this and the schedule must precede RestoreCell, which looks for the cells
    // and beds registered here.
    for (const Ref<InteractionBase>& interaction : InteractionBase::AllInteraction())
        OnNewInteraction(interaction);
    Messages::OnNewInteraction.AddListener(this, &PrisonerManager::OnNewInteraction);

    // The prisoners' machines read the stage as they start.
    UpdateSchedule();
    for (auto& [roomInstanceId, roomRecord] : _prisonerRoomRecord)
        RestoreCell(roomInstanceId, roomRecord);
}

void PrisonerManager::OnNewInteraction(Ref<InteractionBase> interaction) {
    if (const Ref<RoomInstance> room = PrisonUtility::BelongsToType(*interaction, PrisonRoomType::Cell)) {
        // The entry is made when the first interaction of a cell turns up. A cell with none
        // therefore stays out of the map, and RestoreCell reports it as having no beds.
        PrisonerRoomInfo& cell = _prisonerRoomMap[room->Id()];
        if (!cell.RoomInstance)
            cell.Init(*room);
        _totalBedCount += cell.Register(*interaction);
    } else if (PrisonUtility::BelongsToType(*interaction, PrisonRoomType::Registry)) {
        const auto desk = interaction.As<InteractionFixed>();
        // A desk is listed once, however often it is announced, and only if it has a point to work
        // at.
        if (desk && !desk->WorkPoints().empty() && std::ranges::count(_receivePrisonList, desk) == 0)
            _receivePrisonList.push_back(desk);
    }
}

// A record that cannot be brought back is kept, and saved again.
void PrisonerManager::RestoreCell(int roomInstanceId, PrisonerRoomRecord& roomRecord) {
    const Ref<RoomInstance> room = PrisonUtility::FindRoomInstanceById(roomInstanceId);
    if (!room)
        return Engine::Log::Warning(Engine::Format("The cell {0} of some saved prisoners is gone", roomInstanceId));
    PrisonerRoomInfo* cell = _prisonerRoomMap.Find(roomInstanceId);
    if (!cell)
        return Engine::Log::Warning(Engine::Format("The cell {0} of some saved prisoners has no beds", roomInstanceId));

    // A copy, because a pending release erases its record from the room's own list during the
    // loop. The records themselves are shared, so a spawned prisoner still works on the one that
    // will be saved.
    const auto records = roomRecord.PrisonerList;
    for (const auto& record : records | std::views::reverse) {
        const Prisoner* row = RowOf(*record);
        if (!row) {
            Engine::Log::Warning(Engine::Format("A saved prisoner has the unknown actor id {0}", record->ActorId));
        } else if (record->IsRelease) {
            // The removal and the payment belong to one transaction. Were the record saved again
            // after the payment, the next load would pay for the same release a second time.
            const ScopedTransaction transaction(ETransactionName::CashChange);
            std::erase(roomRecord.PrisonerList, record);
            CompleteSavedRelease(row->HazardLevel, *room);
        } else if (!HasBedIn(*record, *cell)) {
            Engine::Log::Warning(
                Engine::Format("A saved prisoner's place on the bed {0} is gone", record->BedItemInstanceId));
        } else {
            Spawn(record, *cell, false, room->ArtInfo().SpawnPoint, Engine::kNoRotation);
        }
    }
}

bool PrisonerManager::TrySpawn(const Engine::SceneObject& spawnPoint) {
    // The number can fall below 0, since lodgers add prisoners without adding beds.
    if (VacantBedCount() <= 0)
        return false;
    // Drawn before the transaction opens, so that a failed draw changes no records.
    const std::optional<int> actorId = _draw.Draw();
    if (!actorId) {
        Engine::Log::Error("No prisoner can be drawn for this prison: no hazard level has both a weight and an actor");
        return false;
    }

    const ScopedTransaction transaction(ETransactionName::AutoSpawnPrisoner);
    for (auto& [roomInstanceId, cell] : _prisonerRoomMap) {
        PrisonerRoomRecord& roomRecord = GetPrisonerRoomRecord(roomInstanceId);
        // The first cell in the map's order with a free place takes him. The record joins the
        // room's list before Spawn, so the place counts as taken from then on.
        if (const std::optional<SleepingPlace> place = cell.FindFreePlace(roomRecord)) {
            const auto record = CreateRecord(*place, *actorId);
            roomRecord.PrisonerList.push_back(record);
            Spawn(record, cell, true, spawnPoint.Position(), spawnPoint.Rotation());
            // Spawn has already added him to the count. With 10 places and 9 prisoners before,
            // this is 10 - 10 = 0, and the answer is false.
            return VacantBedCount() > 0;
        }
    }
    // Reached when the two reckonings differ: VacantBedCount counts the prisoners who were
    // spawned, while FindFreePlace is given the saved records, among them those that RestoreCell
    // kept but could not bring back.
    Engine::Log::Error("A prisoner is only created when a place is free, but saved records hold the vacant ones");
    return false;
}

void PrisonerManager::SpawnLodger_Debug(const Engine::SceneObject& spawnPoint) {
    const std::optional<int> actorId = _draw.Draw();
    PrisonerRoomInfo* emptiest = nullptr;
    // Empty cells are passed over, as there would be no host whose bed to share. Among equally
    // full cells the first one stays, because the comparison is strict.
    for (auto& [roomInstanceId, cell] : _prisonerRoomMap)
        if (!cell.Occupants.empty() && (!emptiest || cell.Occupants.size() < emptiest->Occupants.size()))
            emptiest = &cell;
    if (!actorId || !emptiest)
        throw Engine::Error("A lodger needs a cell with a prisoner in it");

    const ScopedTransaction transaction(ETransactionName::AutoSpawnPrisoner);
    const PrisonerRecord& host = *emptiest->Occupants.front()->Record;
    const auto record = CreateRecord({host.BedItemInstanceId, host.BedIndex}, *actorId);
    GetPrisonerRoomRecord(emptiest->RoomInstance->Id()).PrisonerList.push_back(record);
    Spawn(record, *emptiest, true, spawnPoint.Position(), spawnPoint.Rotation());
}

// The record belongs to no list yet. The caller puts it into the room's record and hands the same
// pointer to Spawn; DestroyPrisoner later finds it there by that pointer.
std::shared_ptr<PrisonerRecord> PrisonerManager::CreateRecord(SleepingPlace place, int actorId) const {
    auto record = std::make_shared<PrisonerRecord>();
    record->BedItemInstanceId = place.BedItemInstanceId;
    record->BedIndex = place.BedIndex;
    record->ActorId = actorId;
    record->EducationTime = TakeEducationTime();
    record->Attributes.SetPercentage(GameConfig::Instance().InitPrisonerAttributes);
    return record;
}

void PrisonerManager::Spawn(const std::shared_ptr<PrisonerRecord>& record, PrisonerRoomInfo& cell, bool isNew,
                            const Engine::Vec3& position, const Engine::Quat& rotation) {
    const auto prisoner = ActorController::GetNewActor<PrisonerController>(GameConfig::Instance().PrisonerPrefab);
    prisoner->Object().SetPosition(position);
    prisoner->Object().SetRotation(rotation);
    // The bed must be in the cell's map by now. HasBedIn has made sure of it for a saved prisoner,
    // FindFreePlace chose it for a new one, and a lodger takes his host's.
    prisoner->PrisonerInit(record, cell, cell.BedInteractionMap.At(record->BedItemInstanceId), record->BedIndex, isNew);
    prisoner->Init(record->ActorId);

    // He is in both lists before the broadcast, so that a listener who asks for the prisoners
    // finds him among them.
    _allPrisoner.push_back(prisoner);
    cell.Occupants.push_back(prisoner);
    Messages::OnNewPrisoner.Broadcast(prisoner);
    // A prisoner from the save has no intake to go through and is entered at once. A new one waits
    // for OnEnterPrisonComplete.
    if (!isNew)
        CountAsEntered(*prisoner);
}

void PrisonerManager::CountAsEntered(PrisonerController& prisoner) {
    _allEnterCompletePrisoner.push_back(prisoner);
    // Exchange sets the flag and returns its old value, so a prisoner raises the count once; one
    // who comes back with the flag set joins the list without being counted again.
    if (!std::exchange(prisoner.Record->EnterCompleteEvent, true))
        SetEnterPrisonerCount(_saved._enterPrisonerCount + 1);
}

void PrisonerManager::OnEnterPrisonComplete(PrisonerController& prisoner) {
    // Removing a prisoner ends his intake too, which must not bring him back.
    const Ref<PrisonerController> him(prisoner);
    if (std::ranges::count(_allPrisoner, him) == 0 || std::ranges::count(_allEnterCompletePrisoner, him) > 0)
        return;
    CountAsEntered(prisoner);
    Messages::OnNewPrisoner2.Broadcast(him);
}

void PrisonerManager::DestroyPrisoner(PrisonerController& prisoner) {
    const Ref<PrisonerController> him(prisoner);
    const auto listed = std::ranges::find(_allPrisoner, him);
    if (listed == _allPrisoner.end())
        return;
    // While number 4 is being updated, removing number 2 moves the old number 5 to 4. The index
    // drops to 3, and the loop's increment makes it 4 again, so he gets his turn. Removing number
    // 0 during its own update gives -1 for a moment, which is why the index is signed. Outside the
    // loop the change has no effect, as the loop starts from 0.
    if (listed - _allPrisoner.begin() <= _prisonerUpdateIndex)
        --_prisonerUpdateIndex;
    _allPrisoner.erase(listed);
    std::erase(_untoldOfStage, him);
    std::erase(_allEnterCompletePrisoner, him);
    std::erase(prisoner.PrisonerRoomInfo->Occupants, him);
    std::erase(GetPrisonerRoomRecord(prisoner.Cell().Id()).PrisonerList, prisoner.Record);
    if (const auto& release = prisoner.ReleaseContext()) {
        // Detached before it leaves the list, so that whoever still holds the release finds no
        // prisoner in it.
        release->Prisoner = nullptr;
        std::erase(_allReleasePrisoner, release);
    }
    CookManager::Current()->ExpectedDinersRemove(prisoner);

    // Sent after the lists and the record have let go of him, so that listeners see the counts
    // without him, but while his object is still active.
    Messages::OnPrisonerDisable.Broadcast(him);
    prisoner.Object().SetActive(false);
}

} // namespace Gaolwick
