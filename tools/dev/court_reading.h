// A case's script as a player reads it who has heard it all: which option leads to the won verdict, which loses at
// once, and whether choosing by place alone, the same places in every case, would win.
#pragma once

#include "game/config/records/trial_flow_records.h"

#include <optional>
#include <set>
#include <span>
#include <vector>

namespace Dev {

class CaseReading {
public:
    explicit CaseReading(const Cfg::Gaolwick::TrialCaseFlowData& flow) : _flow(flow) {}

    /// The place, among the options that `offer` shows, of the one from which the won verdict is the fewest offers
    /// away, given the options chosen so far (by id); none when no option can win.
    std::optional<int> WinningPlace(const Cfg::Gaolwick::CaseCommand_OpenOptionGroup& offer,
                                    const std::set<int>& chosen) const;
    /// The place of an option that leads to the lost verdict with no offer on the way; none when there is none.
    std::optional<int> LosingPlace(const Cfg::Gaolwick::CaseCommand_OpenOptionGroup& offer,
                                   const std::set<int>& chosen) const;
    /// The place of an option that leads into a search with no offer on the way.
    std::optional<int> SearchingPlace(const Cfg::Gaolwick::CaseCommand_OpenOptionGroup& offer) const;
    /// Whether some way through the script, of at most a few offers, ends in the won verdict.
    bool CanBeWon() const;
    /// Whether choosing the options at these places, one at each offer from the start of the hearing, wins it.
    bool IsWonBy(std::span<const int> places) const;
    /// The most options that one offer shows.
    int WidestOffer() const;

    /// Where the hearing stops after a command: at an offer of options, or at a verdict.
    struct Stop {
        const Cfg::Gaolwick::CaseCommand_OpenOptionGroup* offer = nullptr;
        std::optional<bool> isWon; ///< Absent at an offer, and where the script runs into nothing.
    };
    Stop RunFrom(const Cfg::Gaolwick::TrialCaseCommand* command, const std::set<int>& chosen) const;
    const Cfg::Gaolwick::TrialCaseCommand* Find(std::optional<int> number) const;
    /// The options that an offer shows, in their order.
    std::vector<const Cfg::Gaolwick::PlayOption*> Shown(const Cfg::Gaolwick::CaseCommand_OpenOptionGroup& offer) const;

private:
    /// How many more offers, at least, stand between this stop and the won verdict.
    std::optional<int> OffersToWin(const Stop& stop, const std::set<int>& chosen, int depth) const;

    const Cfg::Gaolwick::TrialCaseFlowData& _flow;
};

/// What a player who has read the case means to do with his choice.
enum class Choice { Win, Lose, Search };

/// The place, among the options that the running hearing offers now, of one that wins, loses at once, or sends him to
/// search before any other offer; none while no option is offered, or none is of that kind.
std::optional<int> PlaceToChoose(Choice choice);

/// A player who chooses by place: the places he picks at the first offer, the second and so on (from 0).
struct FixedPlea {
    std::vector<int> places;
    int won = 0; ///< How many of the cases it wins.
};

/// The plea of at most `offers` places that wins the most of these cases.
FixedPlea BestFixedPlea(std::span<const CaseReading> cases, int offers);

} // namespace Dev
