// The prisoner manager's part in a fight: whether one may start, and between whom.
#include "engine/core/random.h"
#include "game/debug/debug_gui.h"
#include "game/framework/progress/guide_progress.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/inmates/fights/fight_context.h"
#include "game/prison/inmates/fights/fight_rules.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

using Prisoners = PrisonerManager::Prisoners;

/// Of all the cells' groups, the one that stands closest together. Empty when no cell has one.
Prisoners TightestGroup(const Prisoners& everybody) {
    // An empty list doubles as the mark that no group is held yet.
    Prisoners tightest;
    float tightness = 0;
    for (const auto& cell : RoomInstanceManager::Current()->GetRoomInstancesByType(PrisonRoomType::Cell, false)) {
        Prisoners cellmates;
        std::vector<Engine::Vec3> positions;
        for (const auto& prisoner : everybody) {
            // Both lists grow in step, so the member indexes that GroupOf works out from the
            // positions also fit the cellmates.
            if (cell == &prisoner->Cell() && prisoner->PrisonerSM->AllowFight()) {
                cellmates.push_back(prisoner);
                positions.push_back(prisoner->Position());
            }
        }
        const FightRules::Group group = FightRules::GroupOf(positions);
        // While no group is held the starting 0 is not compared. After that a smaller value wins
        // and a tie keeps the earlier cell: with 2, 1.5 and 1.5 the second cell's group is
        // returned.
        if (!group.CanFight() || (!tightest.empty() && group.tightness >= tightness))
            continue;
        tightness = group.tightness;
        tightest.clear();
        for (const std::size_t member : group.members)
            tightest.push_back(cellmates[member]);
    }
    return tightest;
}

// True once the prison event has been seen and until the court has been; TriggerFightEvent starts
// nothing in that stretch.
bool IsBetweenGuides() {
    return Progress::HasSeenPrisonEvent() && !Progress::HasSeenCourt();
}

} // namespace

// By the time the two fighters are returned their fight has already been started.
PrisonerManager::Fighters PrisonerManager::TriggerFightEvent() {
    if (_fightTriggerState != 0 || IsFight() || IsBetweenGuides())
        return {};
    Prisoners group = TightestGroup(_allPrisoner);
    if (group.empty())
        return {};
    const Engine::Ref<PrisonerController> beater = Engine::Random::Pick(group);
    // Without this the beater could be drawn as their own victim. The second pick needs somebody
    // left, so a group that can fight must have at least two members.
    std::erase(group, beater);
    const Engine::Ref<PrisonerController> victim = Engine::Random::Pick(group);
    FightContext::Start(*beater, *victim);
    return {beater, victim};
}

void PrisonerManager::ReleaseFight() {
    FightContext::ReleaseAll();
}

bool PrisonerManager::IsFight() const {
    return !FightContext::List().empty();
}

void PrisonerManager::DrawFightDebug() {
    if (_fightTriggerForce)
        DebugGui::Button(IsFight() ? "正在打架" : "等待打架条件");
    else if (DebugGui::Button("触发打架"))
        _fightTriggerForce = true;
}

} // namespace Gaolwick
