// What the statistics page counts in the running prison, and how it writes the figures.
#pragma once

#include "engine/core/ref.h"
#include "game/config/enums/prison_enums.h"

#include <string>
#include <vector>

namespace Gaolwick {

class RoomInstance;

namespace PrisonFigures {

using Rooms = std::vector<Engine::Ref<RoomInstance>>;

struct Staffing {
    int hired = 0;
    int most = 0;
    /// Per game hour, for all who are hired.
    int wages = 0;
};

Staffing StaffingOf(PrisonOfficialType kind);
Staffing AllStaffing();

/// The finished cells of a group.
Rooms CellsOf(const RoomInstance& group);
/// Sleeping places, that is.
int BedCount(const Rooms& cells);
/// Only those who have been admitted.
int PrisonerCount(const Rooms& cells);
/// What these cells and their items pay in a game hour, with the bonuses.
int CellItemEarning(const Rooms& cells);
/// The share of these rooms' item levels that has been bought; 1 when they have no items.
float BuildProgress(const Rooms& rooms);

/// "+12", "+0" or "-3".
std::string GainText(int amount);
/// "-12" or "-0".
std::string CostText(int amount);
/// "3/8".
std::string OutOfText(int count, int most);
/// "12.5%", with at most two decimals.
std::string PercentText(float ratio);

} // namespace PrisonFigures
} // namespace Gaolwick
