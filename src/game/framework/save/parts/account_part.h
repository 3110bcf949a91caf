// The player's account: gems, rank, the instruments owned, and what the account counts.
#pragma once

#include "engine/core/ordered_map.h"
#include "game/framework/save/account_records.h"
#include "game/framework/save/saved_range.h"

#include <string>

namespace Gaolwick {

// Holds the account's progress, currencies and revenue totals as one value, which its owner copies
// from a GameRecord and back. Limit states the range of each member, taking some bounds from the
// row counts of the game's tables, so those tables must be loaded before it runs. A member added
// here needs a line in both FIELDS and Limit, and a place in GameRecord's own FIELDS, which lists
// the keys of the file.
struct AccountPart {
    Engine::OrderedMap<std::string, int> analytics;
    int Gem = 0;
    int AdTicket = 0;
    int LastSavedBundleVersion = 0; ///< The build that wrote the save.
    int officerLevel = 0;
    int officerExp = 0;
    int officerPrisonerMoralize = 0;
    int officerCase = 0;
    int levelProgress = 0; ///< The highest prison id entered.
    Engine::OrderedMap<int, bool> hasGetLevelUpCash;
    float officerLevelSeconds = 0; ///< Online seconds at the last promotion.
    bool IsNeedAppPop = false;
    bool hasOpenGameHelpPage = false;
    int fixedEventIndex = 0;
    int fixedEventCompletedToday = 0;
    int prisonerReleaseInAdvanceAmount = 0;
    int lastExitOfficerLevel = 0; ///< The rank when the save was written, which the next run tells of.
    int lastExitOfficerExp = 0;
    bool isNoAds = false;
    double adRevenue = 0;
    double iapRevenue = 0;
    double adRevenue001Pool = 0;
    double allRevenue001Pool = 0;
    Engine::OrderedMap<int, TortureInstrumentState> TortureInstrumentStates; ///< By instrument id.

    FIELDS(analytics, Gem, AdTicket, LastSavedBundleVersion, officerLevel, officerExp, officerPrisonerMoralize,
           officerCase, levelProgress, hasGetLevelUpCash, officerLevelSeconds, IsNeedAppPop, hasOpenGameHelpPage,
           fixedEventIndex, fixedEventCompletedToday, prisonerReleaseInAdvanceAmount, lastExitOfficerLevel,
           lastExitOfficerExp, isNoAds, adRevenue, iapRevenue, adRevenue001Pool, allRevenue001Pool,
           TortureInstrumentStates)

    template <class Ranges>
    void Limit(Ranges& in) {
        // Neither the names nor the numbers are bounded, unlike the counters below.
        in(analytics, Range::Any{}, Range::Any{});
        in(Gem, Range::Count);
        in(AdTicket, Range::Count);
        in(LastSavedBundleVersion, Range::Any{});
        // Ranks count from 1: a table of 30 rows allows 1 to 30, and the member's initial 0 lies
        // outside.
        in(officerLevel, Range::Between{1, double(RowCount(Table::OfficerLevel))});
        in(officerExp, Range::Count);
        in(officerPrisonerMoralize, Range::Count);
        in(officerCase, Range::Count);
        // Here 0 is allowed, for an account that has entered no prison. The row count stands for
        // the highest id, which holds only while prison ids run from 1 without gaps.
        in(levelProgress, Range::Between{0, double(RowCount(Table::Prison))});
        // The keys are ranks, with the same bounds as officerLevel.
        in(hasGetLevelUpCash, Range::Between{1, double(RowCount(Table::OfficerLevel))}, Range::Any{});
        in(officerLevelSeconds, Range::NotNegative);
        in(IsNeedAppPop, Range::Any{});
        in(hasOpenGameHelpPage, Range::Any{});
        in(fixedEventIndex, Range::Count);
        in(fixedEventCompletedToday, Range::Count);
        in(prisonerReleaseInAdvanceAmount, Range::Count);
        // Bounded like officerLevel, so the two must change together.
        in(lastExitOfficerLevel, Range::Between{1, double(RowCount(Table::OfficerLevel))});
        in(lastExitOfficerExp, Range::Count);
        in(isNoAds, Range::Any{});
        in(adRevenue, Range::NotNegative);
        in(iapRevenue, Range::NotNegative);
        in(adRevenue001Pool, Range::NotNegative);
        in(allRevenue001Pool, Range::NotNegative);
        // This range is for the keys; the count inside each entry is limited by
        // TortureInstrumentState itself.
        in(TortureInstrumentStates, Range::Known{Table::TortureInstrument});
    }
};

} // namespace Gaolwick
