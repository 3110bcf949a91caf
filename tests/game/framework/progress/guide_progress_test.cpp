#include "game/framework/progress/guide_progress.h"
#include "support/engine_test.h"

using namespace Gaolwick;

namespace {

class GuideProgress : public EngineTest {};

// Rules of the game run in tests and tools that start no tutorial: they must play as for a player who knows the game,
// and a number that only the guides' configuration knows must not be made up.
TEST_F(GuideProgress, WithNothingToAnswerEveryGuideIsSeenAndNoneRuns) {
    for (const GuideId guide : {GuideId::Comic, GuideId::Simulation, GuideId::Trial, GuideId::HoldJailer}) {
        EXPECT_TRUE(Progress::HasSeen(guide)) << Engine::EnumName(guide);
        EXPECT_FALSE(Progress::IsLeading(guide)) << Engine::EnumName(guide);
    }
    EXPECT_FALSE(Progress::IsAnyGuideRunning());
    EXPECT_FALSE(Progress::IsHeldForGuide());
    EXPECT_TRUE(Progress::MayPrisonersArrive());
    EXPECT_TRUE(Progress::IsPastOpening());
    EXPECT_THROW(Progress::DispatchOpensAtRank(), std::logic_error);
}

// The carriage may come once the opening has ended, or has come to it; the pop-ups of the prison wait until the
// comic and the opening are behind the player and no guide runs.
TEST_F(GuideProgress, QuestionsOfSeveralAnswersTakeThemAll) {
    static bool isOpeningSeen = false;
    static bool isPastCarriage = false;
    static bool isRunning = true;
    Progress::Answer({.hasSeen = [](GuideId guide) { return guide != GuideId::Simulation || isOpeningSeen; },
                      .isLeading = [](GuideId) { return false; },
                      .isAnyLeading = [] { return isRunning; },
                      .isPastCarriageWait = [] { return isPastCarriage; }});
    EXPECT_FALSE(Progress::MayPrisonersArrive());
    isPastCarriage = true;
    EXPECT_TRUE(Progress::MayPrisonersArrive()) << "The opening has come to the carriage";
    isPastCarriage = false;
    isOpeningSeen = true;
    EXPECT_TRUE(Progress::MayPrisonersArrive()) << "The opening has ended";
    EXPECT_FALSE(Progress::IsPastOpening()) << "A guide still runs";
    isRunning = false;
    EXPECT_TRUE(Progress::IsPastOpening());
}

} // namespace
