// What a sound value of a saved member is, said where the member is declared.
//
// Each part of the record (parts/) gives every member its range in a `Limit` beside its FIELDS:
//
//     struct WalletPart {
//         int Gem = 0;
//         std::vector<int> Jailers; ///< Ids of the jailers' table.
//         FIELDS(Gem, Jailers)
//
//         template <class Ranges>
//         void Limit(Ranges& in) {
//             in(Gem, Range::Count);
//             in(Jailers, Range::Known{Table::HoldJailer});
//         }
//     };
//
// A record is brought into its ranges once it is read (range_fitter.h): a number outside its range is brought to the
// nearer end, and an unknown id is dropped from its list or map, each with one warning. A value for which no sound one
// exists (an enum that names nothing, a lone unknown id) makes the file damaged, and the save before it loads. Checks
// between members go in a `Check(Ranges&)` of the part, run after its ranges.
#pragma once

#include "engine/core/fields.h"
#include "game/config/enums/prison_enums.h"

#include <limits>

namespace Gaolwick {

/// The tables whose ids the save holds.
enum class Table {
    Prison,
    RoomInstance,
    ItemInstance,
    OfficerLevel,
    TortureInstrument,
    HoldJailer,
    Dispatch,
    DispatchPoint,
    DispatchSpecialReward,
    Shop,
    GiftPack,
    OnlineReward,
    Quest,
    FestivalQuest,
    FestivalReward,
    OfficialEvent,
    PriorityOfficialEvent,
    Mole,
    VitalCase, ///< Vital case sets.
    GeneralCase,
    FixedCaseOrder,
    VitalCaseOfSets, ///< The cases of every vital case set.
};

namespace Range {

/// Where the game's counts and balances stop.
inline constexpr int kMostCounted = 1'000'000'000;

/// Every value that the type holds is sound.
struct Any {};

/// A number from `lo` to `hi`.
struct Between {
    double lo;
    double hi;
};
inline constexpr Between Count{0, kMostCounted};
inline constexpr Between NotNegative{0, std::numeric_limits<double>::max()};
inline constexpr Between Hour{0, 23};
inline constexpr Between Minute{0, 59};
/// Seconds within one day.
inline constexpr Between DaySeconds{0, 24 * 60 * 60};
constexpr Between AtMost(double hi) {
    return {0, hi};
}

/// One of the enum's values from its first to `last`, or, for a described enum, one of its enumerators.
template <class E>
struct UpTo {
    E last;
};
struct Enumerator {};

/// The id of a row of a table.
struct Known {
    Table table;
};

} // namespace Range

/// Whether the table has a row of that id. The tables are loaded before any save is read.
bool IsKnownId(Table table, int id);
/// The number of rows of that table.
int RowCount(Table table);
/// The highest level that a collected jailer of that id may reach, or 0 for an unknown one.
int MostJailerLevel(int jailerId);
/// The most that a mission's reward is raised by at any point of the map.
double MostRewardIncrease();
/// The largest mission stock of any point of the map.
int MostDispatchStock();
/// The most free trial permissions that any rank is given a day.
int MostFreeTrials();
/// The most that a prisoner's attribute of that kind reaches.
double MostPrisonerAttribute(PrisonAttributeType type);

} // namespace Gaolwick
