#include "trial_fixture.h"

namespace Gaolwick {
namespace {

class TrialCourtTest : public TrialFixture {
protected:
    static TrialCourt& Court() { return Trials().Court(); }

    static bool IsAnybodyOnTheWayIn() {
        const auto isOnTheWay = [](const auto& actor) { return actor && actor->IsEnterCinematicProcessing; };
        return std::ranges::any_of(Court().FixedActors(), isOnTheWay) ||
               std::ranges::any_of(Court().Jailers(), isOnTheWay) ||
               std::ranges::any_of(Court().Litigants(), isOnTheWay);
    }
};

// Opening the docket while the court walks in puts everybody in place at once, and ends their walks in: a jailer who
// leads a convicted litigant away and comes back must not find the others still counted as on their way, or the court
// would count as walking in all day.
TEST_F(TrialCourtTest, ACourtPutInPlaceAtOnceIsNotWalkingInAfterACapture) {
    OpenCourt();
    ASSERT_TRUE(Court().IsTrialStartCinematicProcessing()) << "The court walks in";
    ASSERT_EQ(Court().Jailers().size(), 6u);
    OpenDocket();
    EXPECT_FALSE(Court().IsTrialStartCinematicProcessing());
    EXPECT_FALSE(IsAnybodyOnTheWayIn());

    game.Tap("btnEnter");
    for (const int option : {0, 1, 0, 0})
        Pick(option);
    game.Until("TrialResultPopup");
    game.Tap("btnGet");
    game.Until("MainPage");
    const Engine::Ref<TrialJailerActorController> jailer = Court().Jailers()[2];
    AppUtil::ScaleTime(kTopSpeed);
    game.WaitUntil([&] { return jailer->IsEnterCinematicProcessing; }, "the jailer to lead the keeper away", 30);
    game.WaitUntil([&] { return !jailer->IsEnterCinematicProcessing; }, "the jailer to come back to his post", 60);
    EXPECT_FALSE(Court().IsTrialStartCinematicProcessing());

    SetClock(21, 59);
    game.WaitUntil([] { return Trials().TimeState() == TrialTimeState::Rest; }, "the court to rise", 30);
    game.Wait(2);
    OpenCourt();
    EXPECT_TRUE(Court().IsTrialStartCinematicProcessing()) << "The next day's court walks in";
    EXPECT_FALSE(Court().FixedActors().empty());
}

} // namespace
} // namespace Gaolwick
