/*
 * Fills each of three prisons to the last bed, lets a whole game day pass at top speed and notes
 * in each frame what each prisoner is doing. At the end every prisoner's set of activities must
 * contain all five expected ones; extra activities do no harm.
 */
#include "game/prison/level/rooms/room_instance.h"
#include "game/root/cheats.h"
#include "prisoners_fixture.h"

#include <map>
#include <set>

namespace Gaolwick {
namespace {

class PrisonerDayLongRun : public PrisonersFixture, public testing::WithParamInterface<int> {};

// Catches a cell, a tub or a table that somebody cannot reach, and a prison that cannot serve all its beds.
TEST_P(PrisonerDayLongRun, InAFullPrisonEverybodySleepsBathesWorksAndEats) {
    if (GetParam() != Level().Id)
        game.EnterPrison(GetParam());
    // The fixture did both of these before the possible change of prison above, so they are done
    // again for the prison now open.
    SimGameTimer::Instance()->ClearAlarm();
    AppUtil::ScaleTime(kTopSpeed);
    Cheats::BuildEverything();
    Cheats::AddCash(100'000'000);
    Cheats::HireEveryone();
    SetClock(23);
    while (Manager().VacantBedCount() > 0)
        Admit();

    std::map<const PrisonerController*, std::set<std::string>> done;
    const double end = SimGameTimer::Instance()->PlayedTime() + 24 * PrisonerRules::kSecondsPerHour;
    while (SimGameTimer::Instance()->PlayedTime() < end) {
        game.Frame();
        for (const auto& prisoner : Manager().AllPrisoner()) {
            // A bath is told by its animation; anything else goes by the name of the event state.
            done[prisoner.Get()].insert(
                prisoner->CurrentAnim() == "Bath" ? "Bath" : Engine::EnumName(prisoner->GetEventStateType()));
        }
    }
    for (const auto& [prisoner, activities] : done)
        EXPECT_THAT(activities, testing::IsSupersetOf(
                                    {"PrisonerSleep", "Bath", "PrisonerWork", "PrisonerCanteen", "PrisonerInCell"}))
            << "in cell " << prisoner->Cell().Id();
}

INSTANTIATE_TEST_SUITE_P(EveryPrison, PrisonerDayLongRun, testing::Values(1, 2, 3));

} // namespace
} // namespace Gaolwick
