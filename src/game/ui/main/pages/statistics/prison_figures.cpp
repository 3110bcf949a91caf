/*
 * Works out the statistics page's figures from the running prison and turns numbers into display
 * text. The counting functions keep nothing between calls, so each result holds only for the
 * moment of the call. CellsOf gives the list that BedCount, PrisonerCount and CellItemEarning
 * take. The text functions work on plain numbers and need no prison.
 */
#include "game/ui/main/pages/statistics/prison_figures.h"

#include "engine/core/format.h"
#include "game/config/table_manager.h"
#include "game/prison/actors/interactions/interaction_fixed_bed.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick::PrisonFigures {
namespace {

// Compares addresses, so a prisoner counts only for the very room instance he belongs to. Each
// call walks all admitted prisoners.
int PrisonersOf(const RoomInstance& cell) {
    return static_cast<int>(std::ranges::count_if(PrisonerManager::Current()->AllEnterCompletePrisoner(),
                                                  [&](const auto& prisoner) { return &prisoner->Cell() == &cell; }));
}

} // namespace

Staffing StaffingOf(PrisonOfficialType kind) {
    const StaffService* service = StaffService::Of(kind);
    // A kind without a service yields zeros, so AllStaffing can add it like the others.
    if (!service)
        return {};
    const PrisonOfficialInfo& terms = service->OfficialData();
    return {service->LiveCount(), terms.MaxNumber, service->LiveCount() * terms.HourlyWage};
}

Staffing AllStaffing() {
    Staffing total;
    for (const PrisonOfficialType kind : kStaffKinds) {
        const Staffing staffing = StaffingOf(kind);
        total.hired += staffing.hired;
        total.most += staffing.most;
        total.wages += staffing.wages;
    }
    return total;
}

Rooms CellsOf(const RoomInstance& group) {
    Rooms cells = RoomInstanceManager::Current()->GetCellsOfGroup(group.Id());
    std::erase_if(cells, [](const auto& cell) { return !cell->IsUnlocked(); });
    return cells;
}

int BedCount(const Rooms& cells) {
    int beds = 0;
    for (const auto& cell : cells) {
        for (const auto& item : cell->ItemInstanceList()) {
            const auto bed = item->Interaction().As<InteractionFixedBed>();
            // Adds the bed's points, not one per item: a bed with two points counts as 2.
            if (bed && item->Type() == PrisonItemType::Bed)
                beds += static_cast<int>(bed->Points().size());
        }
    }
    return beds;
}

int PrisonerCount(const Rooms& cells) {
    int prisoners = 0;
    for (const auto& cell : cells)
        prisoners += PrisonersOf(*cell);
    return prisoners;
}

int CellItemEarning(const Rooms& cells) {
    float subsidy = 0;
    for (const auto& cell : cells)
        subsidy += cell->GetTotalModifier().Subsidy * static_cast<float>(PrisonersOf(*cell));
    // Rounds down once, after the sum and the bonus. Two cells of 4.5 each with a factor of 1.1
    // give 9.9, so 9; rounding each cell would give 4 + 4 = 8.
    return Engine::FloorToInt(GameLevelManager::Instance()->GetCashBonusFactor() * subsidy);
}

float BuildProgress(const Rooms& rooms) {
    int levels = 0;
    int mostLevels = 0;
    for (const auto& room : rooms) {
        for (const auto& item : room->ItemInstanceList()) {
            levels += item->Level();
            mostLevels += item->MaxLevel();
        }
    }
    // Items weigh by their levels: one at 2 of 5 and one at 5 of 5 give 7/10 = 0.7.
    return mostLevels == 0 ? 1 : static_cast<float>(levels) / static_cast<float>(mostLevels);
}

std::string GainText(int amount) {
    return (amount < 0 ? "" : "+") + std::to_string(amount);
}

std::string CostText(int amount) {
    return "-" + std::to_string(amount);
}

std::string OutOfText(int count, int most) {
    return Engine::Format("{0}/{1}", count, most);
}

std::string PercentText(float ratio) {
    // Rounds to whole hundredths of a percent first: a third becomes 3333, then "33.33%".
    const int hundredths = Engine::RoundToInt(static_cast<double>(ratio * 100) * 100);
    return Engine::Format("{0:0.##}%", hundredths / 100.0);
}

} // namespace Gaolwick::PrisonFigures
