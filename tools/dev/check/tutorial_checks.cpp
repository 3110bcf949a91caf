// What the guides count on: every dialog has lines with texts, and the rooms, items, event, instrument and ranks that
// the configuration names are there, in the state that the scripts expect of a new game's first prison.
#include "dev/check/check.h"

#include "game/config/table_manager.h"
#include "game/features/trial/court/trial_court_places.h"
#include "game/features/trial/pages/trial_entry.h"
#include "game/features/trial/trial_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/tutorial/tutorial_config.h"

#include <set>

namespace Dev {

using namespace Gaolwick;

namespace {

using namespace Cfg::Gaolwick;

constexpr std::string_view kTutorialConfig = "config/TutorialConfig.json";

/// The options that the court's guide points at, in its order; the search comes after the third.
constexpr int kGuidedOptions[] = {0, 1, 0, 0};
// Compared with the number of options already picked, so 3 means that the entries 0, 1 and 2 of
// the list above have been used.
constexpr int kOptionsBeforeTheSearch = 3;

// The court's guide hears the first main case by pointing at its options: the first, the second and the first, which
// sends the runners to search, whose end brings the options of the verdict at once, and the first of those wins.
void CheckGuidedCase(Faults& faults) {
    // Works on the running game and not on the tables alone, so the managers have to exist before
    // this is called.
    TrialManager& trials = *TrialManager::Instance();
    const VitalCaseSetData* set = trials.GetCurrCaseSet();
    faults.Expect(set != nullptr, kTutorialConfig, "the court's guide hears the first main case, and there is none");
    if (!set)
        return;
    // Comes from the player's progress in the set, so it is the first main case as long as none
    // has been heard. The set was tested above because its id is needed here.
    const TrialVitalCaseData& first = *trials.GetCaseProgressInCaseSet(set->Id).CaseData;
    const std::string row = RowOf("trialcaseflow", first.Id);
    faults.Expect(first.RelevantActors.size() >= 2, row,
                  "the court's guide stages two litigants at the drum, and the first main case has fewer");
    const TrialCaseFlowData* flow = TableManager::TbTrialCaseFlow().GetOrDefault(first.Id);
    // Reports and leaves in one step. The walk below starts from the front of the list, which an
    // empty one does not have.
    if (!flow || flow->CommandList.empty())
        return faults.Expect(false, row, "the court's guide hears the first main case, which has no script");
    // Gives null for a link left blank and for a number that no command has; in the walk below a
    // null command ends the loop and leads to the fault at its end.
    const auto find = [&](std::optional<int> number) -> const TrialCaseCommand* {
        const auto found = number ? std::ranges::find(flow->CommandList, *number, &TrialCaseCommand::CommandNumber)
                                  : flow->CommandList.end();
        return found == flow->CommandList.end() ? nullptr : found->get();
    };
    // The state of the walk: the ids of the options picked, how many offers have been answered,
    // and whether the search came at its due place.
    std::set<int> chosen;
    std::size_t asked = 0;
    bool hasSearched = false;
    // The script starts at the command that stands first in the list, whatever its number is.
    const TrialCaseCommand* command = flow->CommandList.front().get();
    // Plays the script as the guide would. A script may lead back to an earlier command, so the
    // limit of 200 steps makes sure that the walk ends; running into it is reported like any other
    // way that reaches no verdict.
    for (int steps = 0; command && steps < 200; ++steps) {
        if (const auto* group = dynamic_cast<const CaseCommand_OpenOptionGroup*>(command)) {
            // All four picks are used up, so a fifth offer is more than the guide can answer.
            if (asked == std::size(kGuidedOptions))
                break;
            const int index = kGuidedOptions[asked++];
            // The offer is too short for the pick: index 1 needs at least two options. The test
            // also guards the read below.
            if (static_cast<int>(group->OptionGroup.size()) <= index)
                break;
            const int id = group->OptionGroup[static_cast<std::size_t>(index)];
            chosen.insert(id);
            // The offer holds ids, and the way on is kept with the option itself, so it has to be
            // looked up in the script's list. An id that the list lacks ends the walk.
            const auto option = std::ranges::find(flow->PlayerOptionList, id, &PlayOption::OptionID);
            command = option == flow->PlayerOptionList.end() ? nullptr : find(option->NextCommand);
        } else if (const auto* check = dynamic_cast<const CaseCommand_CheckOptionSelect*>(command)) {
            // The Yes branch needs each option of the group to have been picked at some point.
            // With 3 and 8 chosen, a check of 3 and 8 goes to Yes and one of 3 and 9 goes to No.
            // The order in which they were picked plays no part.
            const bool all = std::ranges::all_of(check->OptionGroup, [&](int id) { return chosen.contains(id); });
            command = find(all ? command->YesNextCommand : command->NoNextCommand);
        } else if (dynamic_cast<const CaseCommand_EnterMiniGame*>(command)) {
            // Decided anew at each search, so one that comes after one, two or four picks leaves
            // it false, and the verdict below then fails as well.
            hasSearched = asked == kOptionsBeforeTheSearch;
            command = find(command->YesNextCommand);
            // The command after the search has been fetched already and must itself be an offer. A
            // line spoken in between would fail here, even if it led on to the offer.
            faults.Expect(hasSearched && dynamic_cast<const CaseCommand_OpenOptionGroup*>(command) != nullptr, row,
                          "the court's guide has the search follow the third option and the verdict's options follow "
                          "the search at once");
        } else if (const auto* result = dynamic_cast<const CaseCommand_TrialResult*>(command)) {
            // The first verdict on the way ends the walk. A won verdict is not enough: the search
            // must have come after the third pick, and all four picks must have been used, so a
            // script that is won after three fails.
            return faults.Expect(result->IsSuccess && hasSearched && asked == std::size(kGuidedOptions), row,
                                 "the court's guide wins the case with the options first, second, first, a search and "
                                 "first");
        } else {
            // Other commands, such as those that show lines, have one way on and take no choice
            // from the player.
            command = find(command->YesNextCommand);
        }
    }
    // Reached when the walk broke off without a verdict: a link that leads nowhere, an offer that
    // does not fit the picks, or too many steps.
    faults.Expect(false, row,
                  "the options first, second, first, a search and first do not lead the court's guide to "
                  "a verdict");
}

// Looks for the court in the loaded scenes, so the first prison has to be open. The collector is
// tested before its paths and points, which makes a missing court and a missing path the same
// fault.
void CheckCourt(Faults& faults) {
    const Engine::Ref<TrialPathCollector> court = FindInScenes<TrialPathCollector>();
    faults.Expect(court && court->OrvGongPath_Tutorial && court->PellithPath_Tutorial && court->DrumToQueueStartPoint &&
                      court->DrumPoint,
                  kTutorialConfig, "the court's guide stages its opening at the first prison's drum, on its own walks");
    faults.Expect(TrialManager::Instance()->Entry() != nullptr, kTutorialConfig,
                  "the court's guide points at the first prison's court house");
    CheckGuidedCase(faults);
}

} // namespace

// Needs a game that runs with its first prison loaded, as the rooms, the court and the trial's
// progress are read live. What can be read from the tables is compared with the ids of the
// configuration on the way, and the court's guide is played through near the end.
void CheckGuides(Faults& faults) {
    // VisitFields is called on an object that is not const, hence the cast. The visitor takes each
    // field as const and just reads it, and the configuration must stay unchanged here.
    TutorialConfig& config = const_cast<TutorialConfig&>(TutorialConfig::Instance());
    config.VisitFields([&faults](std::string_view name, const auto& field) {
        // Picks out the dialogs by their type, so a dialog added to the configuration is checked
        // without being named here. It has to be decided at compile time, as the other fields have
        // no DialogList and the body would not compile for them.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TutorialDialog>) {
            const std::string where = Engine::Format("{0}, {1}", kTutorialConfig, name);
            faults.Expect(!field.DialogList.empty(), where, "the dialog has no lines");
            for (const Dialog& line : field.DialogList)
                faults.ExpectTerm(where, line.IDT);
        }
    });

    RoomInstanceManager& rooms = *RoomInstanceManager::Current();
    // Gives a pointer to the map's entry, or null for an unknown id, which is why the room is
    // reached through two steps below.
    const auto room = [&](int id) { return rooms.RoomInstanceMap().Find(id); };
    const std::string first =
        Engine::Format("{0}, Simulation_FirstRoomId {1}", kTutorialConfig, config.Simulation_FirstRoomId);
    const auto* firstRoom = room(config.Simulation_FirstRoomId);
    faults.Expect(firstRoom && (*firstRoom)->Type() == PrisonRoomType::Cell && (*firstRoom)->IsUnlocked(), first,
                  "the opening upgrades a bed in a cell that stands from the start");
    // An unknown room has been reported above, and its items cannot be read.
    if (firstRoom) {
        const auto& items = (*firstRoom)->ItemInstanceList();
        // Both conditions have to hold for the same item: the right id on a table and a bed under
        // another id do not add up to a pass.
        faults.Expect(std::ranges::any_of(items,
                                          [&](const auto& item) {
                                              return item->Id() == config.Simulation_FirstItemInstanceId &&
                                                     item->Type() == PrisonItemType::Bed;
                                          }),
                      first, "its item {0} is the cell's bed", config.Simulation_FirstItemInstanceId);
    }
    const std::string build =
        Engine::Format("{0}, Simulation_BuildRoomId {1}", kTutorialConfig, config.Simulation_BuildRoomId);
    const auto* buildRoom = room(config.Simulation_BuildRoomId);
    // The two cells must differ, and they start in different states: the first is unlocked
    // already, while this one waits in the state Allow. The pointer is tested before the room is
    // read.
    faults.Expect(config.Simulation_BuildRoomId != config.Simulation_FirstRoomId && buildRoom &&
                      (*buildRoom)->Type() == PrisonRoomType::Cell && (*buildRoom)->State() == RoomState::Allow,
                  build, "the opening builds another cell, which can be built from the start");
    for (const PrisonRoomType type : {PrisonRoomType::Storehouse, PrisonRoomType::WaterStation})
        faults.Expect(!rooms.GetRoomInstancesByType(type, true).empty(), kTutorialConfig,
                      "the wood-and-water guide shows the {0}, which stands from the start", Engine::EnumName(type));

    const std::string event =
        Engine::Format("{0}, Event_TriggerEvent_ID {1}", kTutorialConfig, config.Event_TriggerEvent_ID);
    const auto& events = TableManager::TbEvent();
    // Asks of the configured event what CheckEvents asks of event 3. Contains comes first, so
    // GetById is not called with an id that the table lacks.
    faults.Expect(
        events.Contains(config.Event_TriggerEvent_ID) && events.GetById(config.Event_TriggerEvent_ID).IsFight &&
            events.GetById(config.Event_TriggerEvent_ID).ChoiceInfoA.ActionType == PrisonEventActionType::Penalty,
        event, "the prison-event guide stages a fight whose first choice is a punishment");
    faults.Expect(TableManager::TbPrisonTortureInstrument().Contains(config.Penalty_TortureInstrumentId),
                  kTutorialConfig, "there is no instrument {0} for the penalty guides",
                  config.Penalty_TortureInstrumentId);

    const auto& missions = TableManager::TbDispatch();
    const auto& points = TableManager::TbDispatchPoint();
    // The order gives the points their numbers: the first pair belongs to point 1 and must ask for
    // Force, the second to point 2 and must ask for IQ.
    const std::pair<int, HoldJailerPropertyType> laid[] = {
        {config.HoldJailer_Point1InfoId, HoldJailerPropertyType::Force},
        {config.HoldJailer_Point2InfoId, HoldJailerPropertyType::IQ}};
    for (int point = 1; const auto& [mission, require] : laid) {
        const std::string where = Engine::Format("{0}, HoldJailer_Point{1}InfoId {2}", kTutorialConfig, point, mission);
        // The mission may ask for other properties as well; the one that the guide shows has to be
        // among them.
        faults.Expect(missions.Contains(mission) &&
                          std::ranges::find(missions.GetById(mission).RequireTypes, require) !=
                              missions.GetById(mission).RequireTypes.end(),
                      where, "the collected-jailer guide lays a mission that asks for {0}", Engine::EnumName(require));
        // With the guide at rank 5, a point that opens at 5 or earlier passes and one that opens
        // at 6 fails, as the guide would then point at a closed place.
        faults.Expect(points.Contains(point) && points.GetById(point).UnlockOL <= config.HoldJailer_UnlockLevel, where,
                      "point {0} must be open at the rank of the collected-jailer guide", point);
        // Keeps the number in step with the pairs, since the loop itself goes through the pairs
        // and not through numbers.
        ++point;
    }
    faults.Expect(TableManager::TbHoldJailer().Contains(config.HoldJailer_GachaJailerID), kTutorialConfig,
                  "the collected-jailer guide's draw gives jailer {0}, who is not in the table",
                  config.HoldJailer_GachaJailerID);

    CheckCourt(faults);

    const auto& prisons = TableManager::TbPrisonLevel();
    // The two values are kept in different places and have to be equal, so moving the second
    // prison to another rank means changing the guide's rank with it.
    faults.Expect(prisons.Contains(2) && prisons.GetById(2).PlayerLevel == config.SwitchMap_level, kTutorialConfig,
                  "the switch-map guide comes at rank {0}, which must be the second prison's", config.SwitchMap_level);
}

} // namespace Dev
