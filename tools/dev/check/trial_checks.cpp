// The rules of the court's tables: the chain of case sets, the cases, and the script of each case.
#include "dev/check/check.h"

#include "dev/court_reading.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/features/trial/minigames/case_games.h"
#include "game/features/trial/minigames/clue_objects.h"
#include "game/features/trial/minigames/mirrors.h"
#include "game/features/trial/trial_config.h"

#include <set>

namespace Dev {
namespace {

using namespace Gaolwick;
using namespace Cfg::Gaolwick;

constexpr std::string_view kTrialGameConfig = "config/GameConfig.json";
constexpr int kLargestCaseId = 9999;
/// The court shows the litigants of four side cases at most.
constexpr int kMostShownGeneralCases = 4;
/// How many offers of options a player who chooses by place alone is followed through.
constexpr int kPleaOffers = 6;

// False both for an id that the table lacks and for an actor of another kind; the null test has to
// come before the cast.
bool IsCommonActor(int id) {
    const Actor* row = TableManager::TbActor().GetOrDefault(id);
    return row && row->As<CommonActor>();
}

// Checks a script command by command in the order of the list, without playing it: what each
// command points at must exist. The options are gathered first, because the commands that offer
// them are checked against that set. A command of a kind not named in the chain of casts passes
// without a look at its links.
void CheckFlow(Faults& faults, const TrialCaseFlowData& flow) {
    const std::string row = RowOf("trialcaseflow", flow.CaseId);
    faults.Expect(!flow.CommandList.empty(), row, "the script has no command");
    // Turns a command's number into the command. Null comes back both for a link left blank and
    // for a number that no command has, so one test for null catches both. The pointer belongs to
    // the script and is valid as long as it.
    const auto find = [&](std::optional<int> number) -> const TrialCaseCommand* {
        if (!number)
            return nullptr;
        // The list holds smart pointers, and the projection reaches through them to compare the
        // numbers. If two commands had the same number, the first in the list would be found.
        const auto found = std::ranges::find(flow.CommandList, *number, &TrialCaseCommand::CommandNumber);
        return found == flow.CommandList.end() ? nullptr : found->get();
    };
    std::set<int> options;
    for (const PlayOption& option : flow.PlayerOptionList) {
        // insert tells whether the id was new, so this one call fills the set for the commands
        // below and finds duplicates.
        faults.Expect(options.insert(option.OptionID).second, row, "option {0} is there twice", option.OptionID);
        faults.Expect(find(option.NextCommand) != nullptr, row, "option {0} leads to no command", option.OptionID);
        faults.ExpectTerm(row, option.Content);
    }
    for (const ActorLine& line : flow.ActorLineList)
        faults.ExpectTerm(row, line.Content);
    for (const auto& command : flow.CommandList) {
        const int number = command->CommandNumber;
        if (const auto* lines = dynamic_cast<const CaseCommand_RunActorLine*>(command.get())) {
            faults.Expect(!lines->LineID.empty(), row, "command {0} shows no line", number);
            for (const int id : lines->LineID)
                faults.Expect(std::ranges::count(flow.ActorLineList, id, &ActorLine::LineID) > 0, row,
                              "command {0} names line {1}, which is missing", number, id);
            // A command that shows lines has one way on, YesNextCommand; its NoNextCommand is not
            // asked for.
            faults.Expect(find(command->YesNextCommand) != nullptr, row, "command {0} leads nowhere", number);
        } else if (const auto* game = dynamic_cast<const CaseCommand_EnterMiniGame*>(command.get())) {
            faults.Expect(find(command->YesNextCommand) != nullptr, row, "command {0} leads nowhere", number);
            // The script needs both a place to go on after the investigation, which is tested
            // above, and a row that describes the investigation itself.
            faults.Expect(TableManager::TbTrialMiniGame().GetOrDefault(game->MiniGameID) != nullptr, row,
                          "command {0} sends the player into investigation {1}, which is missing", number,
                          game->MiniGameID);
        } else if (dynamic_cast<const CaseCommand_CheckOptionSelect*>(command.get())) {
            faults.Expect(find(command->YesNextCommand) && find(command->NoNextCommand), row,
                          "command {0} needs both of its branches", number);
            // Checks that lead only to checks would go round for ever.
            std::set<const TrialCaseCommand*> seen{command.get()};
            // A stack of commands still to visit, starting with both branches. The command that
            // the walk starts from is already in seen, so coming back to it counts as a loop.
            std::vector<const TrialCaseCommand*> next{find(command->YesNextCommand), find(command->NoNextCommand)};
            while (!next.empty()) {
                const TrialCaseCommand* at = next.back();
                next.pop_back();
                // A command of another kind is a way out of the checks, and a broken link ends the
                // branch here. Neither is followed further.
                if (!at || !dynamic_cast<const CaseCommand_CheckOptionSelect*>(at))
                    continue;
                // Say check 4 leads by No to check 7, whose No leads back to 4. The walk from 4
                // adds 7, then meets 4, which insert refuses, and the fault is reported. As a
                // check is expanded just once, the walk ends for any script.
                if (!seen.insert(at).second) {
                    faults.Add(row + ": command " + std::to_string(number) + " is in a loop of checks");
                    break;
                }
                next.push_back(find(at->YesNextCommand));
                next.push_back(find(at->NoNextCommand));
            }
        } else if (dynamic_cast<const CaseCommand_OpenOptionGroup*>(command.get())) {
            // The cast above has just proved the type, so a static cast is enough to reach the
            // group without copying it.
            const auto& group = static_cast<const CaseCommand_OpenOptionGroup&>(*command).OptionGroup;
            faults.Expect(!group.empty(), row, "command {0} offers no option", number);
            for (const int id : group)
                faults.Expect(options.contains(id), row, "command {0} offers option {1}, which is missing", number, id);
        }
    }
}

/// `row` names the case's row: a main case's is its set's.
void CheckCase(Faults& faults, const TrialCaseData& caseData, const std::string& row, std::set<int>& ids) {
    // The set is shared by all the main and side cases that CheckTrialTables goes through. The id
    // alone picks the script below, so two cases with one id would be heard with the same script.
    faults.Expect(ids.insert(caseData.Id).second, row, "the id is taken by another case");
    faults.Expect(caseData.Id > 0 && caseData.Id <= kLargestCaseId, row, "a case's id has at most four digits");
    // A case without a script is reported here and its other fields are still checked, so one run
    // shows all that its row needs.
    if (const TrialCaseFlowData* flow = TableManager::TbTrialCaseFlow().GetOrDefault(caseData.Id))
        CheckFlow(faults, *flow);
    else
        faults.Add(row + ": the case has no script");
    const auto& actors = caseData.RelevantActors;
    faults.Expect(!actors.empty() && actors.size() <= 2, row, "a case has one or two litigants");
    // The size is tested first, since the second litigant can be read only when there are two. A
    // case with one litigant passes at once.
    faults.Expect(actors.size() < 2 || actors[0].ActorId != actors[1].ActorId, row,
                  "the two litigants need actors of their own");
    for (const CaseActorInfo& actor : actors) {
        faults.Expect(IsCommonActor(actor.ActorId), row, "litigant {0} is not a court actor", actor.ActorId);
        faults.ExpectTerm(row, actor.ActorName);
    }
    for (const std::string* term : {&caseData.Desc, &caseData.CaseSuccDesc, &caseData.CaseFailDesc})
        faults.ExpectTerm(row, *term);
}

// The ways of particular investigations reveal clues of their own rows: a robe shakes out exactly three, a turned
// mirror shows one, and a heap of bags has bags.
void CheckCaseGames(Faults& faults, const std::string& row, const TrialMiniGameData& game,
                    const Engine::SceneObject& scene) {
    // True when the reference is set and its ClueID is among the ids of this investigation's own
    // row. A robe, mirror or other object left without a clue gives false and not a read through
    // null.
    const auto isRow = [&](const Engine::Ref<MiniGameClueBase>& clue) {
        return clue &&
               std::ranges::find(game.ClueList, clue->ClueID, &TrialMiniGameClue::ClueId) != game.ClueList.end();
    };
    // CheckInvestigations brings the scene in inactive, so each search here has to include
    // inactive objects. A scene without a robe, mirror or heap has nothing to go through and
    // passes.
    for (const auto& robe : scene.GetComponentsInChildren<HitClothController>(Engine::Search::IncludeInactive)) {
        faults.Expect(robe->Clues().size() == HitClothController::kHits, row, "the robe shakes out {0} clues, not {1}",
                      robe->Clues().size(), HitClothController::kHits);
        // all_of is true for an empty list, so a robe without any clue is caught by the count
        // above and not here.
        faults.Expect(std::ranges::all_of(robe->Clues(), isRow), row, "the robe shakes out a clue of another row");
    }
    for (const auto& mirror : scene.GetComponentsInChildren<RotateMirrorController>(Engine::Search::IncludeInactive))
        faults.Expect(isRow(mirror->ClueNeedTrigger()), row, "the turned mirror shows a clue of another row");
    for (const auto& heap : scene.GetComponentsInChildren<CaseGameItem_RiceBag>(Engine::Search::IncludeInactive))
        faults.Expect(!heap->Bags().empty(), row, "the heap has no bags");
}

// An investigation can be solved only when each of its clues has an object in its scene that the game will find.
void CheckInvestigations(Faults& faults) {
    for (const TrialMiniGameData& game : TableManager::TbTrialMiniGame().DataList()) {
        const std::string row = RowOf("trialminigame", game.Id);
        for (const std::string* term : {&game.Name, &game.Hint, &game.ResultText})
            faults.ExpectTerm(row, *term);
        // Existence is tested before the scene is made. A missing scene is reported once and the
        // row is left, as the checks below would have nothing to look at.
        const Engine::Template source(game.ResPath);
        if (!source.Exists()) {
            faults.Add(row + ": there is no scene at " + game.ResPath);
            continue;
        }
        // The copy is made just to be looked at and is kept inactive; it is destroyed at the end
        // of the round, and the one early exit lies before this line.
        const Engine::Ref<Engine::SceneObject> scene = Engine::Instantiate(source, {}, Engine::Activation::Inactive);
        // Asks the root alone: a controller on a child object does not count.
        faults.Expect(scene->GetComponent<TrialMiniGameController>() != nullptr, row,
                      "the scene's root is not an investigation");
        const auto clues = scene->GetComponentsInChildren<MiniGameClueBase>(Engine::Search::IncludeInactive);
        for (const TrialMiniGameClue& clue : game.ClueList) {
            faults.ExpectTerm(row, clue.ClueText);
            // The first object with the clue's id decides. If two objects share an id and the
            // first is switched off, the clue is reported even though the second is on.
            const auto object = std::ranges::find_if(clues, [&](const auto& c) { return c->ClueID == clue.ClueId; });
            // The search took in inactive objects, so the object's own switch is asked separately.
            // It has to be its own, as the whole scene is inactive here. The test against end
            // comes first and guards the read.
            faults.Expect(object != clues.end() && (*object)->Object().IsActiveSelf(), row,
                          "clue {0} has no active object in the scene", clue.ClueId);
        }
        CheckCaseGames(faults, row, game, *scene);
        // Has to come after CheckCaseGames, which still reads the scene.
        scene->Destroy();
    }
}

// A player who picks the same places in every case, such as the first option, then the second, then the first, must
// not win most of them: the right answer has to be read, not counted. No order of places may win over a third.
void CheckPleas(Faults& faults) {
    std::vector<CaseReading> readings;
    for (const TrialCaseFlowData& flow : TableManager::TbTrialCaseFlow().DataList()) {
        // emplace_back returns the reading it has just added, so each script is judged while the
        // list for the comparison below is built. A script that cannot be won stays in the list
        // and counts among the cases.
        faults.Expect(readings.emplace_back(flow).CanBeWon(), RowOf("trialcaseflow", flow.CaseId),
                      "no way through the script ends in a won verdict");
    }
    // With no script there is nothing to choose in, so no order of places is looked for.
    if (readings.empty())
        return;
    const FixedPlea plea = BestFixedPlea(readings, kPleaOffers);
    std::string places;
    // Places count from 0 in the code and from 1 in the message: 0, 1, 0 is printed as 1, 2, 1.
    for (const int place : plea.places)
        places += (places.empty() ? "" : ", ") + std::to_string(place + 1);
    // Multiplying avoids the rounding of a division. Of 10 cases, 3 wins give 9, which is within
    // 10 and passes, while 4 give 12 and fail. Exactly a third, such as 3 of 9, still passes.
    faults.Expect(plea.won * 3 <= static_cast<int>(readings.size()), "data/gaolwick_tbtrialcaseflow.json",
                  "choosing the options at places {0} (from the top) of each offer in turn wins {1} of the {2} cases; "
                  "no order of places may win more than a third of them",
                  places, plea.won, readings.size());
}

} // namespace

// Goes from the settings to the chain of sets, the cases of each set, the side cases and the fixed
// order, and then compares all scripts. These tables are checked even while trials are switched
// off; the configuration of the court and the scenes of the investigations are checked only when
// they are on.
void CheckTrialTables(Faults& faults) {
    const TrialConfig& config = TrialConfig::Instance();
    const auto& settings = TableManager::TbTrialConfig().DataList();
    // The first row of the settings is read many times below, so an empty table ends the check
    // here.
    if (settings.empty())
        return faults.Add("data/gaolwick_tbtrialconfig.json: the court needs its settings");
    const auto& sets = TableManager::TbTrialVitalCaseSet().DataList();
    faults.Expect(!sets.empty() && sets.front().Id == settings.front().VitalCaseSetChainStart,
                  RowOf("trialconfig", settings.front().Id), "the chain of case sets starts at the table's first");
    // Lives outside the loop so that an id used in one set is known in the next one, and again
    // among the side cases.
    std::set<int> ids;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const VitalCaseSetData& set = sets[i];
        const std::string row = RowOf("trialvitalcaseset", set.Id);
        // The link that this set should have: the id of the row after it, or none for the last.
        // Sets 1, 2 and 3 need the links 2, 3 and none, so a last set that still names a successor
        // is a fault too.
        const std::optional<int> next = i + 1 < sets.size() ? std::optional(sets[i + 1].Id) : std::nullopt;
        faults.Expect(set.NextCaseSet == next, row, "the sets are listed in the order of their chain");
        faults.ExpectTerm(row, set.Name);
        // Every case is on the set's own chain, which ends.
        std::set<int> onChain;
        // Follows the links from the set's first case. It ends when a case has no next one, when a
        // link names a case that the set lacks, or when a case comes up again: with 11 leading to
        // 12 and 12 back to 11, the third step is refused. Without that last exit such a chain
        // would never end.
        for (std::optional<int> at = set.CaseChainStartId; at;) {
            const auto found = std::ranges::find(set.CaseList, *at, &TrialVitalCaseData::Id);
            if (found == set.CaseList.end()) {
                faults.Add(row + ": the chain names case " + std::to_string(*at) + ", which the set lacks");
                break;
            }
            if (!onChain.insert(*at).second) {
                faults.Add(row + ": the chain of cases goes round");
                break;
            }
            at = found->NextID;
        }
        for (const TrialVitalCaseData& c : set.CaseList) {
            // A set of 11, 12 and 13 whose chain is 11, 12 leaves 13 out, and it is reported. If
            // the walk above broke off early, the cases it did not reach are reported here as
            // well.
            faults.Expect(onChain.contains(c.Id), row, "case {0} is not on the set's chain", c.Id);
            CheckCase(faults, c, row + ", case " + std::to_string(c.Id), ids);
        }
    }
    // Taken from the first row of the settings, like the start of the chain and the fixed order.
    const auto& weights = settings.front().CaseMethodWeightConfig;
    for (const TrialGeneralCaseData& c : TableManager::TbTrialGeneralCase().DataList()) {
        CheckCase(faults, c, RowOf("trialgeneralcase", c.Id), ids);
        faults.ExpectTerm(RowOf("trialgeneralcase", c.Id), c.Name);
        // One entry for the case's way of hearing is enough; how large its weight is plays no part
        // here.
        faults.Expect(std::ranges::count(weights, c.CaseMethod, &CaseMethodWeightData::CaseMethod) > 0,
                      RowOf("trialgeneralcase", c.Id), "its way of hearing has no weight in the draw");
    }
    const auto* order = TableManager::TbTrialFixedCaseOrder().GetOrDefault(settings.front().ActiveFixedOrderTable);
    faults.Expect(order != nullptr, RowOf("trialconfig", settings.front().Id), "the fixed order is missing");
    // The list is read only when the order was found; its absence has been reported just above.
    if (order)
        for (const int id : order->FixedCaseList)
            faults.Expect(TableManager::TbTrialGeneralCase().GetOrDefault(id) != nullptr,
                          RowOf("trialfixedcaseorder", order->Id), "case {0} is not a side case", id);
    // Stands before the test of the switch, so the scripts are compared even while trials are off.
    CheckPleas(faults);

    // What follows concerns a court that is open, and ends here without a fault when it is not.
    if (!config.TrialSystemEnable)
        return;
    faults.Expect(config.GeneralCaseActiveCount > 0 && config.GeneralCaseActiveCount <= kMostShownGeneralCases,
                  kTrialGameConfig, "GeneralCaseActiveCount runs from 1 to {0}", kMostShownGeneralCases);
    faults.Expect(config.MaxCaseSetShowedCount > 0, kTrialGameConfig, "MaxCaseSetShowedCount must be authored");
    faults.Expect(config.TrialActorLineInterval > 0, kTrialGameConfig, "TrialActorLineInterval must be authored");
    faults.Expect(config.MaxTrialAdsPermissionCount != 0, kTrialGameConfig,
                  "MaxTrialAdsPermissionCount is -1 for no limit, or a number of videos");
    // The three parts of the court that are played by actors of fixed ids have to pass the same
    // test as the litigants of a case.
    for (const int id : {config.TrialOrvGongActorID, config.TrialPellithActorID, config.TrialJailerActorID})
        faults.Expect(IsCommonActor(id), kTrialGameConfig, "actor {0} of the court is not a court actor", id);
    faults.ExpectTerm(kTrialGameConfig, config.TrialCaseSetUnlockName);
    faults.ExpectTerm(kTrialGameConfig, config.TrialCaseSetUnlockDesc);
    CheckInvestigations(faults);
}

} // namespace Dev
