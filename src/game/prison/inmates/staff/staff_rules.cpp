/*
 * Turns plain head counts and item levels into a workload class and into the safety that a patrol
 * gives, with no state of its own.
 */
#include "game/prison/inmates/staff/staff_rules.h"

#include "engine/core/error.h"

#include <array>

namespace Gaolwick::StaffRules {
namespace {

// The order matches the ascending bounds, one class to each; anything above the last bound is
// VeryLow.
constexpr std::array kBusiestFirst = {OccupationLoadType::VeryHigh, OccupationLoadType::High,
                                      OccupationLoadType::Middle, OccupationLoadType::Low};

// A whole of zero gives 0 instead of a division by zero.
float Ratio(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0;
}

} // namespace

OccupationLoadType ClassOf(const Workload& load, std::span<const float> boundaries) {
    if (load.staff == 0)
        return OccupationLoadType::Nobody;
    if (boundaries.size() < kBusiestFirst.size())
        throw Engine::Error("LoadBoundaryList needs four values");
    if (load.cells == 0 || load.maxStaff == 0)
        return OccupationLoadType::VeryLow;
    const auto most = static_cast<float>(load.maxStaff);
    // With 4 of at most 10 staff and 10 of 20 cells built, 5 are called for and the surplus is
    // -0.1. Bounds of -0.4, -0.2, 0 and 0.2 make that Middle.
    const float surplus = (static_cast<float>(load.staff) - Ratio(load.builtCells, load.cells) * most) / most;
    for (std::size_t i = 0; i < kBusiestFirst.size(); ++i)
        if (surplus < boundaries[i])
            return kBusiestFirst[i];
    return OccupationLoadType::VeryLow;
}

float SafetyGain(const Patrol& patrol) {
    if (patrol.jailers == 0 || patrol.patrolPoints == 0)
        return 0;
    // Two of 4 jailers and 10 of 20 item levels give a sixth each, so the share is 2/3.
    const float staffing = Ratio(patrol.jailers, patrol.maxJailers * 3);
    const float items = Ratio(patrol.itemLevels, patrol.maxItemLevels * 3);
    const float share = items + (staffing + 1.0f / 3);
    // Dividing by the jailers and the points keeps more patrols from multiplying the gain. The
    // share of 2/3 with 2 jailers, 100 safety, 5 points and factor 1 gives about 6.7.
    return share / static_cast<float>(patrol.jailers) * patrol.maxSafety / static_cast<float>(patrol.patrolPoints) *
           patrol.factor;
}

} // namespace Gaolwick::StaffRules
