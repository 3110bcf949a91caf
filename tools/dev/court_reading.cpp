/*
 * Answers questions about a trial's script by walking its commands without playing them. RunFrom
 * follows the commands until an offer or a verdict, and most other methods ask what lies behind
 * each option, by a search over later offers or by a single walk. The set of chosen options goes
 * along as an argument, since checks in the script branch on it. PlaceToChoose applies the reading
 * to the hearing on the screen, and BestFixedPlea tries blind sequences of places over many cases.
 */
#include "dev/court_reading.h"

#include "game/features/trial/pages/trial_dialogue_flow_panel.h"
#include "game/features/trial/trial_flow_reader.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

#include <algorithm>

namespace Dev {

using namespace Cfg::Gaolwick;

namespace {

/// A hearing of the game's own is won within a few offers; the search goes no deeper than this.
constexpr int kMostOffers = 8;

// Returns a copy, so that the searches try each option from the same starting set; otherwise an
// option tried earlier could satisfy checks on the way of the next.
std::set<int> With(const std::set<int>& chosen, int id) {
    std::set<int> more = chosen;
    more.insert(id);
    return more;
}

} // namespace

// A missing number and a number that no command bears both give null, which RunFrom takes as the
// end of the script.
const TrialCaseCommand* CaseReading::Find(std::optional<int> number) const {
    if (!number)
        return nullptr;
    const auto found = std::ranges::find(_flow.CommandList, *number, &TrialCaseCommand::CommandNumber);
    return found == _flow.CommandList.end() ? nullptr : found->get();
}

// Ids without a record are dropped, so a place counts only the options found: for ids 7, 8 and 9
// with no record of 8, option 9 has place 1.
std::vector<const PlayOption*> CaseReading::Shown(const CaseCommand_OpenOptionGroup& offer) const {
    std::vector<const PlayOption*> shown;
    for (const int id : offer.OptionGroup)
        if (const auto option = std::ranges::find(_flow.PlayerOptionList, id, &PlayOption::OptionID);
            option != _flow.PlayerOptionList.end())
            shown.push_back(&*option);
    return shown;
}

// The choices do not change during a run, so coming back to a command means going round for ever.
// A way without repeats visits no more commands than the list has, so the step limit cuts off only
// loops.
CaseReading::Stop CaseReading::RunFrom(const TrialCaseCommand* command, const std::set<int>& chosen) const {
    // As the game reads it: lines and searches go on to their yes command, and a check to yes once every option that
    // it names (and has) was chosen. A script that goes round without an offer stops nowhere.
    for (std::size_t steps = 0; command && steps <= _flow.CommandList.size(); ++steps) {
        if (const auto* offer = dynamic_cast<const CaseCommand_OpenOptionGroup*>(command))
            return {.offer = offer};
        if (const auto* result = dynamic_cast<const CaseCommand_TrialResult*>(command))
            return {.isWon = result->IsSuccess};
        if (const auto* check = dynamic_cast<const CaseCommand_CheckOptionSelect*>(command)) {
            const bool allChosen = std::ranges::all_of(check->OptionGroup, [&](int id) {
                return chosen.contains(id) ||
                       std::ranges::count(_flow.PlayerOptionList, id, &PlayOption::OptionID) == 0;
            });
            command = Find(allChosen ? command->YesNextCommand : command->NoNextCommand);
        } else if (dynamic_cast<const CaseCommand_CaptureActor*>(command)) {
            // Neither an offer nor a verdict; the searches count this as a way that does not win.
            return {};
        } else {
            command = Find(command->YesNextCommand);
        }
    }
    return {};
}

// Tries each option of the offer and recurses from where it leads; depth is how many offers may
// still be answered. The verdict is looked at before the depth, so at depth 1 an option that leads
// straight to the won verdict still gives 0 + 1 = 1.
std::optional<int> CaseReading::OffersToWin(const Stop& stop, const std::set<int>& chosen, int depth) const {
    if (stop.isWon)
        return *stop.isWon ? std::optional(0) : std::nullopt;
    if (!stop.offer || depth == 0)
        return std::nullopt;
    std::optional<int> fewest;
    for (const PlayOption* option : Shown(*stop.offer)) {
        const std::set<int> after = With(chosen, option->OptionID);
        if (const auto more = OffersToWin(RunFrom(Find(option->NextCommand), after), after, depth - 1))
            fewest = std::min(fewest.value_or(*more + 1), *more + 1);
    }
    return fewest;
}

// Depth 0 finds options that win outright, depth 1 those that need one more answer, and so on to
// 7, which with this offer makes eight. Among options equally near, the lowest place is returned.
std::optional<int> CaseReading::WinningPlace(const CaseCommand_OpenOptionGroup& offer,
                                             const std::set<int>& chosen) const {
    const std::vector<const PlayOption*> shown = Shown(offer);
    // The shallowest search first, so that the way found is the shortest.
    for (int depth = 0; depth < kMostOffers; ++depth)
        for (std::size_t place = 0; place < shown.size(); ++place) {
            const std::set<int> after = With(chosen, shown[place]->OptionID);
            if (OffersToWin(RunFrom(Find(shown[place]->NextCommand), after), after, depth))
                return static_cast<int>(place);
        }
    return std::nullopt;
}

std::optional<int> CaseReading::LosingPlace(const CaseCommand_OpenOptionGroup& offer,
                                            const std::set<int>& chosen) const {
    const std::vector<const PlayOption*> shown = Shown(offer);
    // Comparing the optional with false matches a lost verdict only; at an offer or a dead end it
    // is empty.
    for (std::size_t place = 0; place < shown.size(); ++place)
        if (RunFrom(Find(shown[place]->NextCommand), With(chosen, shown[place]->OptionID)).isWon == false)
            return static_cast<int>(place);
    return std::nullopt;
}

bool CaseReading::CanBeWon() const {
    const Stop start = RunFrom(_flow.CommandList.empty() ? nullptr : _flow.CommandList.front().get(), {});
    return OffersToWin(start, {}, kMostOffers).has_value();
}

int CaseReading::WidestOffer() const {
    int widest = 0;
    for (const auto& command : _flow.CommandList)
        if (const auto* offer = dynamic_cast<const CaseCommand_OpenOptionGroup*>(command.get()))
            widest = std::max(widest, static_cast<int>(Shown(*offer).size()));
    return widest;
}

// Walks by itself, since RunFrom would pass straight over a search. No set of choices is needed,
// because a check ends the walk.
std::optional<int> CaseReading::SearchingPlace(const CaseCommand_OpenOptionGroup& offer) const {
    const std::vector<const PlayOption*> shown = Shown(offer);
    for (std::size_t place = 0; place < shown.size(); ++place) {
        // Lines may stand before the search; a check or an offer ends the way.
        const TrialCaseCommand* at = Find(shown[place]->NextCommand);
        for (std::size_t steps = 0; at && steps <= _flow.CommandList.size(); ++steps) {
            if (dynamic_cast<const CaseCommand_EnterMiniGame*>(at))
                return static_cast<int>(place);
            if (!dynamic_cast<const CaseCommand_RunActorLine*>(at))
                break;
            at = Find(at->YesNextCommand);
        }
    }
    return std::nullopt;
}

// Places left over after a verdict are ignored; too few leave the hearing at an offer, which
// counts as not won, and so does a place that the offer lacks.
bool CaseReading::IsWonBy(std::span<const int> places) const {
    std::set<int> chosen;
    Stop stop = RunFrom(_flow.CommandList.empty() ? nullptr : _flow.CommandList.front().get(), chosen);
    for (const int place : places) {
        if (!stop.offer)
            break;
        const std::vector<const PlayOption*> shown = Shown(*stop.offer);
        if (place < 0 || place >= static_cast<int>(shown.size()))
            return false;
        chosen.insert(shown[place]->OptionID);
        stop = RunFrom(Find(shown[place]->NextCommand), chosen);
    }
    return stop.isWon.value_or(false);
}

std::optional<int> PlaceToChoose(Choice choice) {
    const Engine::Ref<Gaolwick::TrialManager> trials = Gaolwick::TrialManager::Instance();
    const Gaolwick::TrialFlowReader* reader = trials ? trials->FlowReader() : nullptr;
    const auto page = Gaolwick::UIManager::Instance()->GetPage<Gaolwick::TrialDialogueFlowPanel>(
        Gaolwick::UIPageID::TrialDialogueFlowPanel);
    if (!reader || !page || !page->IsOptionOpen() || page->IsActorLinePlaying() || trials->IsMiniGameProcessing())
        return std::nullopt;
    // The options on the page must be those of the offer at which the hearing waits, not those of the last one.
    const auto* offer = dynamic_cast<const CaseCommand_OpenOptionGroup*>(reader->CurrentCommand());
    const CaseReading reading(reader->Flow());
    if (!offer || !std::ranges::equal(reading.Shown(*offer), page->ShownOptionIds(), {}, &PlayOption::OptionID))
        return std::nullopt;
    // Earlier choices come from the hearing's own state, since the reading keeps none and the
    // checks depend on them.
    std::set<int> chosen;
    for (const PlayOption& option : reader->Flow().PlayerOptionList)
        if (const auto* patched = reader->FindOption(option.OptionID); patched && (*patched)->HasOptionChoose)
            chosen.insert(option.OptionID);
    switch (choice) {
    case Choice::Win:
        return reading.WinningPlace(*offer, chosen);
    case Choice::Lose:
        return reading.LosingPlace(*offer, chosen);
    case Choice::Search:
        return reading.SearchingPlace(*offer);
    }
    return std::nullopt;
}

FixedPlea BestFixedPlea(std::span<const CaseReading> cases, int offers) {
    // Every sequence of places, over as many places as the widest offer shows; the shorter first, so that a plea is
    // said no longer than it needs.
    int most = 1;
    // Starting from 1 keeps the counting below finite when no case has an offer.
    for (const CaseReading& reading : cases)
        most = std::max(most, reading.WidestOffer());
    FixedPlea best;
    for (int length = 1; length <= offers; ++length) {
        std::vector<int> places(length, 0);
        // Counts like an odometer, the last place turning fastest: for most 3 and length 2 it goes
        // 00, 01, 02, 10 and so on to 22. A place that reaches most returns to 0 and carries to
        // the left; a carry past the front makes at -1 and ends this length.
        for (int at = 0; at >= 0;) {
            const auto won =
                static_cast<int>(std::ranges::count_if(cases, [&](const CaseReading& c) { return c.IsWonBy(places); }));
            // Strictly more, so a tie keeps the earlier plea; if nothing wins a case, the places
            // stay empty.
            if (won > best.won)
                best = {places, won};
            for (at = length - 1; at >= 0 && ++places[at] == most; --at)
                places[at] = 0;
        }
    }
    return best;
}

} // namespace Dev
