/*
 * Keeps running totals of what contributors add to the prison. `Change` compares a contributor's
 * present values with the reading stored for it and moves the totals by the difference, so nothing
 * has to be summed anew. Totals and readings share one state, which must be emptied before the
 * next prison's contributors report.
 */
#include "game/prison/level/items/item_attributes.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/messages/level_messages.h"

#include <unordered_map>

namespace Gaolwick {
namespace {

using A = ItemAttributes;
// The sums walk these two tables, so a field of `ItemAttributes` that is in neither would silently
// stay out of the totals.
constexpr int A::*kWholeFields[] = {&A::Wood, &A::OccupyWood, &A::Water, &A::OccupyWater};
constexpr float A::*kFractionalFields[] = {&A::Cleanliness, &A::Satiety, &A::Safety,  &A::Mood,
                                           &A::Health,      &A::Comfort, &A::Hp,      &A::Damage,
                                           &A::MoveSpeed,   &A::View,    &A::Subsidy, &A::InteractioTime};

ItemAttributes& AddTimes(ItemAttributes& sum, const ItemAttributes& other, int sign) {
    for (const auto field : kWholeFields)
        sum.*field += sign * other.*field;
    for (const auto field : kFractionalFields)
        sum.*field += static_cast<float>(sign) * other.*field;
    return sum;
}

// Apart from what the debug buttons add, `totals` is the sum of the readings in `applied`.
struct Ledger {
    ItemAttributes totals;
    /// What each contributor has added so far. The keys only tell contributors apart, and are never followed.
    std::unordered_map<const IItemAttributeModifier*, ItemAttributes> applied;
};

template <class T>
void DrawDebugRow(const std::string& label, const char* button, T& total) {
    const DebugGui::Row row;
    DebugGui::Label(label);
    if (DebugGui::Button(button)) {
        total += 100;
        Messages::OnCostAttributeChange.Broadcast();
    }
}

void DrawDebug() {
    ItemAttributes& totals = Engine::RunState<Ledger>().totals;
    DrawDebugRow(Engine::Format("Wood:{0}  OccupyWood:{1}", totals.Wood, totals.OccupyWood), "Wood + 100", totals.Wood);
    DrawDebugRow(Engine::Format("Water:{0}  OccupyWater:{1}", totals.Water, totals.OccupyWater), "Water + 100",
                 totals.Water);
    DrawDebugRow(Engine::Format("Subsidy:{0}", totals.Subsidy), "Subsidy + 100", totals.Subsidy);
}

} // namespace

ItemAttributes& ItemAttributes::Add(const ItemAttributes& other) {
    return AddTimes(*this, other, 1);
}

ItemAttributes& ItemAttributes::Minus(const ItemAttributes& other) {
    return AddTimes(*this, other, -1);
}

namespace ItemAttributeManager {

void Init() {
    if (BuildConfig::Instance().Debug)
        GMManager::AddCategoryDebug("经营", &DrawDebug);
}

void OnEnterGameLevelPre() {
    // Both halves go together: with an old reading left, a contributor would add just its
    // difference to totals that start from zero.
    Engine::RunState<Ledger>() = {};
}

void Change(const IItemAttributeModifier& contributor) {
    Ledger& ledger = Engine::RunState<Ledger>();
    ItemAttributes difference = contributor.GetModifier();
    // Stores the new reading and subtracts the old one from the copy. If Wood goes from 3 to 5,
    // the totals gain 2, and a second call without a change adds 0. A contributor seen for the
    // first time has a reading of zeros, so it counts in full.
    difference.Minus(std::exchange(ledger.applied[&contributor], difference));
    ledger.totals.Add(difference);

    Messages::OnCostAttributeChange.Broadcast();
    if (difference.Wood != 0 || difference.OccupyWood != 0)
        Messages::OnCostAttributeChangeWood.Broadcast();
    if (difference.Water != 0 || difference.OccupyWater != 0)
        Messages::OnCostAttributeChangeWater.Broadcast();
}

const ItemAttributes& Totals() {
    return Engine::RunState<Ledger>().totals;
}

int SpareWood() {
    return Totals().Wood - Totals().OccupyWood;
}

int SpareWater() {
    return Totals().Water - Totals().OccupyWater;
}

bool CanOccupiedWood(int need) {
    // With 5 supplied and 7 occupied, the spare -2 is taken as 0: a need of 0 still passes, a need
    // of 1 does not.
    return std::max(SpareWood(), 0) >= need;
}

bool CanOccupiedWater(int need) {
    return std::max(SpareWater(), 0) >= need;
}

} // namespace ItemAttributeManager
} // namespace Gaolwick
