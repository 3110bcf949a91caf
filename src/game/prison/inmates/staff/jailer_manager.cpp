/*
 * Runs the jailers of a prison frame by frame. Each update first steps the characters and then,
 * only while the simulation runs, gives orders: everyone is sent to a rebellion if there is one,
 * and patrolling jailers fill the registry desks while somebody queues or leave them when nobody
 * does. The desks are gathered beforehand from the messages about new interactions. Patrols work
 * the other way round, as each point reached calls in here and raises the safety of the prisoners.
 */
#include "game/prison/inmates/staff/jailer_manager.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "game/config/records/level_records.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/actor_messages.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/service/jailer_patrol_point.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {

using Engine::Ref;

REGISTER_COMPONENT(JailerManager);

void JailerManager::OnCreate() {
    Messages::OnNewInteraction.AddListener(this, &JailerManager::OnNewInteraction);
    GMManager::AddCategoryDebug("狱卒", {this, &JailerManager::DrawDebug});
}

// Load must have run before this, because the number of jailers brought in comes from the saved
// count.
void JailerManager::OnEnterGameLevelPost() {
    SpawnSavedStaff();
}

void JailerManager::OnUpdate() {
    const bool isSimulating = IsSimulating();
    // This is called even when the simulation is stopped, because the characters must then be told
    // to stop their manual updates.
    DriveStaff(isSimulating);
    if (!isSimulating)
        return;
    SendToRebellion();
    if (IsAnyoneWaiting())
        StaffDesks();
    else
        ClearIdleDesks();
}

// The answer changes as soon as the first jailer is in the list, so a caller who wants the price
// of a hire must ask before spawning.
int JailerManager::HireCharge() const {
    return _staff.empty() ? 0 : OfficialData().Price;
}

Ref<JailerController> JailerManager::Spawn(std::optional<Engine::Vec3> position) {
    if (!position) {
        // Without a given position the jailer appears at a random spawn point of the current
        // level.
        const int levelId = GameLevelManager::Instance()->CurrentGameLevelId;
        position = Engine::Random::Pick(GameLevelConfig::Instance().AllJailerSpawnPoint.At(levelId));
    }
    const int actorId = RandomActorId();
    const auto jailer = ActorController::GetNewActor<JailerController>(StaffConfig::Instance().JailerPrefab);
    jailer->Object().SetPosition(*position);
    jailer->Init(actorId);
    return _staff.emplace_back(jailer);
}

void JailerManager::DestroyJailer(JailerController& jailer) {
    // He leaves the list first, so that later updates and orders no longer reach him. His object
    // is switched off, not deleted here.
    std::erase(_staff, &jailer);
    jailer.Object().SetActive(false);
}

void JailerManager::OnJailerPatrolOnce() {
    // The gain is worked out once, so every prisoner in this pass gets the same amount.
    const PrisonerAttributes gain{.Safety = StaffRules::SafetyGain(PatrolFigures())};
    for (const auto& prisoner : PrisonerManager::Current()->AllEnterCompletePrisoner())
        prisoner->Record->Attributes.Add(gain, true);
    // Only the debug panel reads this counter.
    ++_jailerPatrolAddSafetyCount;
}

void JailerManager::OnNewInteraction(Ref<InteractionBase> interaction) {
    // The cast gives null for other kinds of interaction, which are passed over. A desk must have
    // a work point, since StaffDesks reads the first one unchecked, and a desk announced twice is
    // kept once.
    const Ref<InteractionFixed> desk = dynamic_cast<InteractionFixed*>(interaction.Get());
    if (desk && !desk->WorkPoints().empty() && PrisonUtility::BelongsToType(*desk, PrisonRoomType::Registry) &&
        PrisonUtility::BelongsToType(*desk, PrisonItemType::OfficeTable) && std::ranges::count(_allRegister, desk) == 0)
        _allRegister.push_back(desk);
}

void JailerManager::SendToRebellion() {
    if (!PrisonerManager::Current()->IsRebellion())
        return;
    // The order is repeated on each simulated update while the rebellion lasts, so a jailer hired
    // in the middle of it is sent too.
    for (const auto& jailer : _staff)
        jailer->JailerStateMachine->ToBlockedRebellion(PrisonerManager::Current()->RebellionContext());
}

bool JailerManager::IsAnyoneWaiting() const {
    for (const auto& desk : _allRegister)
        for (const Ref<ActorQueue>& queue : desk->RuntimeActorQueues())
            if (queue->TotalActorCount() > 0)
                return true;
    return false;
}

void JailerManager::StaffDesks() {
    // Safe to read without a check for an empty list, because the caller has just found a queue at
    // one of the desks.
    const Engine::Vec3 firstDesk = _allRegister.front()->WorkPoints().front()->Position();
    // This reorders the staff list itself, so from now on DismissFirst takes the jailer who was
    // nearest to the first desk.
    std::ranges::stable_sort(_staff, {},
                             [&](const auto& jailer) { return glm::distance(jailer->Position(), firstDesk); });
    // One iterator serves all desks and only moves forward. Nobody is considered twice in a pass,
    // and the inner loop ends even if a desk stays short of workers.
    auto next = _staff.begin();
    for (const auto& desk : _allRegister) {
        while (!desk->WorkActorFull()) {
            next = std::find_if(next, _staff.end(), [](const auto& jailer) { return jailer->IsPatrol(); });
            if (next == _staff.end())
                return;
            (*next++)->ToRegister(*desk);
        }
    }
}

void JailerManager::ClearIdleDesks() {
    // The inner loop walks a copy of the workers, because ExitRegister may take a jailer off the
    // desk's own list.
    for (const auto& desk : _allRegister)
        for (const auto& work : std::vector(desk->WorkActor()))
            if (!desk->NeedWork(*work))
                dynamic_cast<JailerController&>(*work->Actor()).ExitRegister();
}

StaffRules::Patrol JailerManager::PatrolFigures() const {
    const GameConfig& config = GameConfig::Instance();
    StaffRules::Patrol patrol{.jailers = LiveCount(),
                              .maxJailers = OfficialData().MaxNumber,
                              .patrolPoints = static_cast<int>(JailerPatrolPoint::AllPoint().size()),
                              .maxSafety = config.MaxPrisonerAttributes.Safety,
                              .factor = StaffConfig::Instance().JailerPatrolAddSafetyParam1};
    // Locked rooms count towards the highest possible levels but add nothing to the present ones.
    // With two rooms of one item each, both of maximum level 5, and only one room unlocked with
    // its item at level 3, the figures are 3 of 10.
    for (const auto& room : RoomInstanceManager::Current()->GetRoomInstancesByType(PrisonRoomType::Jailer, false)) {
        for (const auto& item : room->ItemInstanceList()) {
            patrol.maxItemLevels += item->MaxLevel();
            patrol.itemLevels += room->IsUnlocked() ? item->Level() : 0;
        }
    }
    return patrol;
}

void JailerManager::DrawDebug() {
    DrawHiringDebug();
    // These are the same figures that a patrol uses, so the panel shows what the next patrol point
    // would give.
    const StaffRules::Patrol patrol = PatrolFigures();
    DebugGui::Header(Engine::Format("每次巡逻增加安全：{0}", StaffRules::SafetyGain(patrol)));
    DebugGui::Label(Engine::Format("物品等级：{0}/{1}", patrol.itemLevels, patrol.maxItemLevels));
    DebugGui::Label(Engine::Format("狱卒：{0}/{1}", patrol.jailers, patrol.maxJailers));
    DebugGui::Label(
        Engine::Format("安全上限：{0}  巡逻点：{1}  系数：{2}", patrol.maxSafety, patrol.patrolPoints, patrol.factor));
    const DebugGui::Row row;
    DebugGui::Label(Engine::Format("巡逻次数：{0}", _jailerPatrolAddSafetyCount));
    // Clears the counter only; the safety already given to the prisoners stays.
    if (DebugGui::Button("清零"))
        _jailerPatrolAddSafetyCount = 0;
}

} // namespace Gaolwick
