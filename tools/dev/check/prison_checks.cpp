// What can only be seen in a running prison: that its points can be walked to, and that its items work as the code
// expects.
#include "dev/check/check.h"

#include "dev/game_driver.h"
#include "engine/nav/nav_surface.h"
#include "engine/scene/scenes.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/actors/service/jailer_patrol_point.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

namespace Dev {
namespace {

using namespace Gaolwick;
using Engine::Ref;
using Engine::Search;
using Engine::Vec3;

/// How far from the walkable ground a point may lie. An actor is slid onto a bed or into a tub from beside it.
constexpr float kStandingSlack = 0.35f;
// Applies to the points and work points of interactions. Queues, patrol points and spawn points
// are walked to directly, so they get the tighter limit.
constexpr float kFurnitureSlack = 1.5f;

// Tests the prison that is loaded now: the mesh, interactions, queues and rooms come from the
// running scene, and `level` gives only the id and the scene path. The caller must have entered
// that same prison first.
void CheckPoints(Faults& faults, const PrisonLevelInfo& level) {
    const Engine::NavMesh* mesh = Engine::NavSurface::CurrentMesh();
    const std::vector<Vec3> spawns = GameLevelConfig::Instance().AllJailerSpawnPoint.GetOr(level.Id);
    // Without a mesh, or a spawn to start from, no path can be worked out, so this one fault
    // stands for the whole prison.
    faults.Expect(mesh && !spawns.empty(), level.ScenePath, "it needs a navigation mesh and a jailers' spawn point");
    if (!mesh || spawns.empty())
        return;

    // The height is set to 0 before sampling, so a point on top of a bed is not judged by how high
    // it lies. The path runs from the first jailers' spawn to the ground found near the point, and
    // only a Complete path counts: one that stops short is a fault.
    auto expectReachable = [&](const std::string& name, const Vec3& point, float slack) {
        const std::optional<Vec3> ground = mesh->SamplePosition({point.x, 0, point.z}, slack);
        const bool isReached =
            ground && mesh->CalculatePath(spawns.front(), *ground).status == Engine::NavPathStatus::Complete;
        faults.Expect(isReached, level.ScenePath, "{0} at ({1:0.0}, {2:0.0}) cannot be reached on foot", name, point.x,
                      point.z);
    };
    auto expectAll = [&](const std::vector<Ref<Engine::SceneObject>>& places, float slack) {
        for (const Ref<Engine::SceneObject>& place : places)
            expectReachable(place->Path(), place->Position(), slack);
    };
    // Interactions on inactive objects are included, so a place that is switched off for now must
    // be reachable as well.
    for (const auto& interaction : Engine::Scenes::FindComponents<InteractionFixed>(Search::IncludeInactive)) {
        expectAll(interaction->Points(), kFurnitureSlack);
        expectAll(interaction->WorkPoints(), kFurnitureSlack);
    }
    for (const Ref<ActorQueue>& queue : ActorQueue::CurrentAll())
        expectAll(queue->Points(), kStandingSlack);
    for (const auto& patrol : Engine::Scenes::FindComponents<JailerPatrolPoint>())
        expectAll({patrol->Object()}, kStandingSlack);
    // The first spawn is tested against itself, which still proves that it lies within 0.35 of the
    // mesh. The others must be connected to it by a path.
    for (const Vec3& spawn : spawns)
        expectReachable("A jailers' spawn point", spawn, kStandingSlack);
    for (const PrisonRoomType type : {PrisonRoomType::Cell, PrisonRoomType::Kitchen, PrisonRoomType::UtilityRoom,
                                      PrisonRoomType::Cinic, PrisonRoomType::Penalty})
        for (const Ref<RoomInstance>& room : PrisonUtility::FindRoomByType(type))
            expectReachable(Engine::Format("The spawn point of room {0}", room->Id()), room->ArtInfo().SpawnPoint,
                            kStandingSlack);
}

// Looks for components inside the room's model, so the room has to be built before this is called.
// Room and item types that are not named here pass unchecked.
void CheckRoom(Faults& faults, const RoomInstance& room) {
    using enum PrisonRoomType;
    const std::string row = RowOf("prisonroominstance", room.Id());
    if (room.Type() == Kitchen || room.Type() == Canteen)
        faults.Expect(static_cast<bool>(room.GetComponentInChildren<FoodStoragePoint>()), row,
                      "its model needs a food point");
    if (room.Type() == Laundry || room.Type() == Bathhouse) {
        // A missing clothes point leaves `use` null, so the one fault below covers three cases: no
        // point, a point without an InteractionFixed, and a point for a single user that has no
        // queue.
        const Ref<CleanClothesPoint> clothes = room.GetComponentInChildren<CleanClothesPoint>();
        const Ref<InteractionFixed> use = clothes ? clothes->GetComponent<InteractionFixed>() : nullptr;
        faults.Expect(use && (use->IsAllowMultiple || !use->RuntimeActorQueues().empty()), row,
                      "its model needs a clothes point that takes several users or has a queue");
    }
    for (const Ref<ItemInstance>& item : room.ItemInstanceList()) {
        const std::string itemRow = RowOf("prisoniteminstance", item->Id());
        // This is null when the item has no interaction of this kind. Each test below starts with
        // `use`, so such an item gives a fault and is not dereferenced.
        const Ref<InteractionFixed> use = item->Interaction().As<InteractionFixed>();
        if (item->Type() == PrisonItemType::Bed)
            faults.Expect(use && use->Points().size() == Earnings::kPrisonersPerCell, itemRow,
                          "a bed sleeps exactly two");
        else if (item->Type() == PrisonItemType::OfficeTable)
            faults.Expect(use && !use->WorkPoints().empty() && !use->RuntimeActorQueues().empty(), itemRow,
                          "the registry's desk needs work points and a queue");
        else if (item->Type() == PrisonItemType::Sickbed)
            faults.Expect(use && use->IsAllowNotWorkActorReceive && item->GetModifier().InteractioTime > 0, itemRow,
                          "a sickbed admits patients before the doctor, for a finite time");
    }
}

/// The opening guides will count on these.
void CheckOpening(Faults& faults) {
    // Reads the prison being played and its starting state, so it has to run before CheckPrisons
    // builds everything or enters another prison.
    const PrisonLevelInfo& level = GameLevelManager::GetLevelTable();
    const std::string row = RowOf("prisonlevel", level.Id);
    const RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    const PrisonOfficialInfo& cooks = PrisonUtility::GetOfficial(PrisonOfficialType::Cook);
    faults.Expect(level.Id == 1, row, "the first prison has id 1");
    faults.Expect(PrisonUtility::GetOfficial(PrisonOfficialType::Jailer).InitialNumber == 1 &&
                      cooks.InitialNumber < cooks.MaxNumber,
                  row, "it starts with one jailer, and with room for another cook");
    // Both ends are allowed: 10 and 99 pass, while 9 and 100 are faults.
    for (const int spare : {ItemAttributeManager::SpareWood(), ItemAttributeManager::SpareWater()})
        faults.Expect(spare >= 10 && spare <= 99, row, "spare wood and water start between 10 and 99, not at {0}",
                      spare);

    const std::vector<Ref<RoomInstance>> cells = rooms.GetRoomInstancesByType(PrisonRoomType::Cell, false);
    // Takes the first cell in the list whose state is Allow; its costs are the ones added up
    // below.
    const auto buildable =
        std::ranges::find(cells, RoomState::Allow, [](const Ref<RoomInstance>& cell) { return cell->State(); });
    faults.Expect(buildable != cells.end(), row, "it starts with a cell that can be built");
    if (buildable != cells.end()) {
        const PrisonRoomInstance& cell = (*buildable)->RoomInstanceInfo();
        const ItemInstance& bed = *rooms.GetItemInstancesByType(PrisonItemType::Bed, true).at(0);
        // Only what the next level occupies beyond the present one, because the bed's present use
        // is already counted.
        const ItemAttributes extra = bed.GetNextLevelDifference();
        // The three costs are added together, so the player can buy all of them without earning
        // first. With an upgrade at 100, a cook at 50 and a cell at 200, the prison must start
        // with at least 350. Wood and water are summed for the bed and the cell only; the cook
        // counts towards the cash alone.
        const bool isCovered =
            level.InitCash >= bed.NextLevelInfo().CostToReachLevel.at(0).Value + cooks.Price + cell.UnlockCost &&
            UnlockConditions::ForCapacity(extra.OccupyWood + cell.OccupyWood, extra.OccupyWater + cell.OccupyWater,
                                          cell.OccupyOfficerLevel);
        faults.Expect(isCovered, row, "its cash, wood and water must cover a bed upgrade, a cook and the next cell");
    }

    const PrisonerSchedule& day = TableManager::TbPrisonerSchedule().GetById(level.Id);
    // Reading the minute before as well fixes the start of the meal: a canteen stage that is
    // already running at 9:59 is a fault.
    faults.Expect(day.StageAt(10, 0)->Type == ScheduleStageType::Canteen &&
                      day.StageAt(9, 59)->Type != ScheduleStageType::Canteen,
                  row, "a meal starts at 10:00");
    faults.Expect(day.StageAt(17, 0)->Type == ScheduleStageType::CellDetention, row,
                  "the prisoners are in their cells at 17:00");
    const GameConfig& config = GameConfig::Instance();
    const bool comesSoon = std::ranges::any_of(level.PrisonerSpawnTime, [&config](const ScheduleStageTime& time) {
        // Game minutes from the start of play to the carriage. If play starts at 8:30, a carriage
        // at 9:10 gives (9 - 8) * 60 + 10 - 30 = 40.
        const int gameMinutes =
            (time.Hours - config.InitGameTime_Hour) * 60 + time.Minutes - config.InitGameTime_Minute;
        // The scale is read as game minutes per real minute: at a scale of 60, a carriage 40 game
        // minutes away counts and one 61 away does not. Zero and negative values are left out, so
        // a carriage due at the very start or earlier in the day does not count.
        return gameMinutes > 0 && static_cast<float>(gameMinutes) <= config.GameTimeScale;
    });
    faults.Expect(comesSoon, row, "a carriage comes within the first minute of play");
}

} // namespace

void CheckPrisons(Faults& faults, GameDriver& game) {
    faults.Try("The first prison", [&] {
        // CheckOpening reads the current level and its rooms, so the game must be inside a prison
        // first.
        game.UntilInPrison();
        CheckOpening(faults);
        CheckGuides(faults);
        faults.Expect(TableManager::TbPrisonRoomInstance().Contains(210602), RowOf("prisonroominstance", 210602),
                      "this room raises the rating prompt");
        for (const PrisonLevelInfo& level : TableManager::TbPrisonLevel().DataList()) {
            // The order matters. Entering loads the scene whose mesh and queues CheckPoints reads,
            // and building comes before CheckRoom looks into the models. The first prison is
            // entered again here, after its opening was checked in its starting state.
            game.EnterPrison(level.Id);
            Cheats::BuildEverything();
            game.Wait(0.5);
            CheckPoints(faults, level);
            for (const Ref<RoomInstance>& room : RoomInstanceManager::Current()->RoomInstanceList())
                CheckRoom(faults, *room);
        }
    });
    // Errors and warnings that the game logged during the visits count as faults too, even if each
    // check above passed.
    for (const Engine::Log::Level level : {Engine::Log::Level::Error, Engine::Log::Level::Warning})
        for (std::string& line : game.Log().Take(level))
            faults.Add(std::move(line));
}

} // namespace Dev
