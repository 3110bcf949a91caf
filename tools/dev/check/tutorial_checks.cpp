// What the guides count on: every dialog has lines with texts, and the rooms, items, event, instrument and ranks that
// the configuration names are there, in the state that the scripts expect of a new game's first prison.
#include "dev/check/check.h"

#include "game/config/table_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_config.h"

namespace Dev {

using namespace Gaolwick;

namespace {
constexpr std::string_view kConfig = "config/TutorialConfig.json";
} // namespace

void CheckGuides(Faults& faults) {
    TutorialConfig& config = const_cast<TutorialConfig&>(TutorialConfig::Instance());
    config.VisitFields([&faults](std::string_view name, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TutorialDialog>) {
            const std::string where = Engine::Format("{0}, {1}", kConfig, name);
            faults.Expect(!field.DialogList.empty(), where, "the dialog has no lines");
            for (const Dialog& line : field.DialogList)
                faults.ExpectTerm(where, line.IDT);
        }
    });

    RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    const auto room = [&](int id) { return rooms.RoomInstanceMap().Find(id); };
    const std::string first = Engine::Format("{0}, Simulation_FirstRoomId {1}", kConfig, config.Simulation_FirstRoomId);
    const auto* firstRoom = room(config.Simulation_FirstRoomId);
    faults.Expect(firstRoom && (*firstRoom)->Type() == PrisonRoomType::Cell && (*firstRoom)->IsUnlocked(), first,
                  "the opening upgrades a bed in a cell that stands from the start");
    if (firstRoom) {
        const auto& items = (*firstRoom)->ItemInstanceList();
        faults.Expect(std::ranges::any_of(items,
                                          [&](const auto& item) {
                                              return item->Id() == config.Simulation_FirstItemInstanceId &&
                                                     item->Type() == PrisonItemType::Bed;
                                          }),
                      first, "its item {0} is the cell's bed", config.Simulation_FirstItemInstanceId);
    }
    const std::string build = Engine::Format("{0}, Simulation_BuildRoomId {1}", kConfig, config.Simulation_BuildRoomId);
    const auto* buildRoom = room(config.Simulation_BuildRoomId);
    faults.Expect(config.Simulation_BuildRoomId != config.Simulation_FirstRoomId && buildRoom &&
                      (*buildRoom)->Type() == PrisonRoomType::Cell && (*buildRoom)->State() == RoomState::Allow,
                  build, "the opening builds another cell, which can be built from the start");
    for (const PrisonRoomType type : {PrisonRoomType::Storehouse, PrisonRoomType::WaterStation})
        faults.Expect(!rooms.GetRoomInstancesByType(type, true).empty(), kConfig,
                      "the wood-and-water guide shows the {0}, which stands from the start", Engine::EnumName(type));

    const std::string event = Engine::Format("{0}, Event_TriggerEvent_ID {1}", kConfig, config.Event_TriggerEvent_ID);
    const auto& events = TableManager::TbEvent();
    faults.Expect(
        events.Contains(config.Event_TriggerEvent_ID) && events.GetById(config.Event_TriggerEvent_ID).IsFight &&
            events.GetById(config.Event_TriggerEvent_ID).ChoiceInfoA.ActionType == PrisonEventActionType::Penalty,
        event, "the prison-event guide stages a fight whose first choice is a punishment");
    faults.Expect(TableManager::TbPrisonTortureInstrument().Contains(config.Penalty_TortureInstrumentId), kConfig,
                  "there is no instrument {0} for the penalty guides", config.Penalty_TortureInstrumentId);

    const auto& missions = TableManager::TbDispatch();
    const auto& points = TableManager::TbDispatchPoint();
    const std::pair<int, HoldJailerPropertyType> laid[] = {
        {config.HoldJailer_Point1InfoId, HoldJailerPropertyType::Force},
        {config.HoldJailer_Point2InfoId, HoldJailerPropertyType::IQ}};
    for (int point = 1; const auto& [mission, require] : laid) {
        const std::string where = Engine::Format("{0}, HoldJailer_Point{1}InfoId {2}", kConfig, point, mission);
        faults.Expect(missions.Contains(mission) &&
                          std::ranges::find(missions.GetById(mission).RequireTypes, require) !=
                              missions.GetById(mission).RequireTypes.end(),
                      where, "the collected-jailer guide lays a mission that asks for {0}", Engine::EnumName(require));
        faults.Expect(points.Contains(point) && points.GetById(point).UnlockOL <= config.HoldJailer_UnlockLevel, where,
                      "point {0} must be open at the rank of the collected-jailer guide", point);
        ++point;
    }
    faults.Expect(TableManager::TbHoldJailer().Contains(config.HoldJailer_GachaJailerID), kConfig,
                  "the collected-jailer guide's draw gives jailer {0}, who is not in the table",
                  config.HoldJailer_GachaJailerID);

    const auto& prisons = TableManager::TbPrisonLevel();
    faults.Expect(prisons.Contains(2) && prisons.GetById(2).PlayerLevel == config.SwitchMap_level, kConfig,
                  "the switch-map guide comes at rank {0}, which must be the second prison's", config.SwitchMap_level);
}

} // namespace Dev
