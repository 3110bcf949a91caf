/*
 * Takes prisoners through their daily schedule by setting the clock to a stage's hour and then
 * waiting for an animation, a stage or a change in the prisoner. SetClock also runs one frame, so
 * a check right after it sees the schedule's first reaction. The tests cover the intake, the bath
 * and its change of clothes, the meal, and the way a new stage spreads over a larger group. One
 * test reads the schedule table alone, and the last listens to the main page's messages.
 */
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "game/config/records/schedule_records.h"
#include "game/config/table_manager.h"
#include "game/framework/messages/hub_messages.h"
#include "game/prison/actors/prisoner/psm_schedule.h"
#include "game/prison/actors/service/clean_clothes_point.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/level/rooms/room_instance.h"
#include "prisoners_fixture.h"

namespace Gaolwick {
namespace {

class PrisonerDayTest : public PrisonersFixture {
protected:
    // The tests depend on the schedule having these stages at these hours, so a change to the
    // schedule table may have to be followed here.
    static constexpr int kBathHour = 5;
    static constexpr int kWorkHour = 7;
    static constexpr int kMealHour = 10;
    static constexpr int kSleepHour = 23;

    // Asks the schedule inside the prisoner's own state machine. The answer is the stage he is in
    // himself, which can lag behind the stage that the clock calls for.
    static bool IsAt(const PrisonerController& prisoner, PS_Schedule stage) {
        return prisoner.PrisonerSM->Schedule.IsIn(stage);
    }
};

TEST_F(PrisonerDayTest, ANewcomerIsRegisteredPaidForAndEscortedToHisCellInShackles) {
    const int cash = Cash();
    const PrisonerController& prisoner = Arrive();
    UntilHePlays(prisoner, "Talk");
    EXPECT_EQ(prisoner.GetActorBubbleType(), ActorBubbleType::PrisonerEnterPrison);
    // Talking at the registry pays nothing yet. The reward falls between this talk and the walk in
    // shackles.
    EXPECT_EQ(Cash(), cash);

    UntilHePlays(prisoner, "WalkShackles");
    EXPECT_EQ(Cash(), cash + Level().RegisterCashReward);
    EXPECT_TRUE(prisoner.EscortJailer);
    // During the escort he does not count as entered; the count goes up when the intake ends, and
    // the test waits for just that.
    EXPECT_EQ(Manager().EnterPrisonerCount(), 0u);

    game.WaitUntil([] { return Manager().EnterPrisonerCount() == 1; }, "the intake to end");
    EXPECT_LT(glm::distance(prisoner.Position(), prisoner.Cell().ArtInfo().SpawnPoint), 1);
    EXPECT_FALSE(prisoner.EscortJailer);
}

TEST_F(PrisonerDayTest, HeRisesDirtyAndChangesAfterHisBathOnlyIfThereAreCleanClothes) {
    PrisonerController& prisoner = Admit();
    CleanClothesPoint& clothes = *prisoner.PrisonerRoomInfo->BathhouseClothesPoint;
    SetClock(kSleepHour);
    UntilHePlays(prisoner, "Sleep");
    EXPECT_EQ(prisoner.GetEventStateType(), PrisonEventTriggerType::PrisonerSleep);

    SetClock(kBathHour);
    EXPECT_TRUE(IsAt(prisoner, PS_Schedule::Bathhouse));
    UntilHePlays(prisoner, "Bath");
    game.WaitUntil(
        [&] { return prisoner.PrisonerSM->Schedule.GetDetailedActiveAction(PS_Schedule::CellDetention) != ""; },
        "his return to the cell");
    // Checked once he is back in the cell, so that a change of clothes anywhere on the way would
    // be noticed.
    EXPECT_TRUE(prisoner.DirtyModel());

    // One set for one prisoner: at the end both the booking and the stock must be down to 0.
    clothes.ToDeliveryClothes(1);
    clothes.DeliveryClothes(1);
    // He is already in the schedule state, so the request is forced to make the stage start over.
    const auto bathe = [&] {
        prisoner.PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
        game.WaitUntil([&] { return clothes.BookingCount() == 1; }, "him to book clothes");
    };
    SetClock(kBathHour);
    bathe();
    // Starting over gives the booking back.
    bathe();
    game.WaitUntil([&] { return !prisoner.DirtyModel(); }, "him to change");
    EXPECT_EQ(clothes.BookingCount(), 0);
    EXPECT_EQ(clothes.ClothesCount(), 0);
}

// The whole prison rises within a few frames: the dirty model that each puts on was made in the night, one copy a
// frame.
TEST_F(PrisonerDayTest, TheDirtyModelHeRisesInWasMadeInTheNight) {
    PrisonerController& prisoner = Admit();
    SetClock(kSleepHour);
    UntilHePlays(prisoner, "Sleep");
    const auto pool = Engine::Scenes::FindObject("ActorModelPoolObjContainer", Engine::Search::IncludeInactive);
    ASSERT_TRUE(pool);
    const std::string dirty = Engine::Template(prisoner.PrisonerData().DirtyPrefabPath).Name();
    // Copies are matched by the start of their name, and one that is switched on counts as in use.
    const auto idleDirty = [&] {
        std::vector<Engine::Ref<Engine::SceneObject>> idle;
        for (const auto& copy : pool->Children())
            if (copy->Name().starts_with(dirty) && !copy->IsActiveSelf())
                idle.push_back(copy);
        return idle;
    };
    game.Frame();
    const auto madeAhead = idleDirty();
    // One prisoner needs one spare copy, so a second would be as wrong as none.
    ASSERT_EQ(madeAhead.size(), 1u);

    SetClock(kBathHour);
    ASSERT_TRUE(prisoner.DirtyModel());
    // The very copy found in the night must now hang under the prisoner and be active, which shows
    // that he did not get another one in the morning.
    EXPECT_EQ(madeAhead[0]->Parent().Get(), &prisoner.Object());
    EXPECT_TRUE(madeAhead[0]->IsActiveSelf());
}

// So that a full prison's move is not one long frame, a new stage reaches a fifth of the prisoners in each of five
// frames, in the order they came; one who leaves meanwhile is passed over.
TEST_F(PrisonerDayTest, ANewStageReachesAFifthOfThePrisonEachFrame) {
    std::vector<PrisonerController*> prisoners{&Admit()};
    const auto gate = Engine::SceneObject::Create("Arrival");
    while (prisoners.size() < 12) {
        // This spawn does not go through Admit, so the endless term and the forced schedule that
        // Admit gives are set by hand here.
        Manager().SpawnLodger_Debug(*gate);
        prisoners.push_back(Manager().AllPrisoner().back().Get());
        prisoners.back()->Record->EducationTime = kEndlessTerm;
        prisoners.back()->PrisonerSM->RequestStateChange(PrisonerState::Schedule, Engine::kForced);
    }
    gate->Destroy();
    // Rounded up, so that five frames are enough for any number: 12 prisoners give (12 + 4) / 5 =
    // 3 a frame.
    const std::size_t each = (prisoners.size() + 4) / 5;
    const auto told = [&] {
        return std::ranges::count_if(prisoners, [](const PrisonerController* prisoner) {
            return prisoner && IsAt(*prisoner, PS_Schedule::Work);
        });
    };
    // SetClock runs the first of the five frames itself, which is why the loop begins at 2.
    SetClock(kBathHour);
    for (int frame = 2; frame <= 5; ++frame)
        game.Frame();
    ASSERT_TRUE(std::ranges::all_of(prisoners, [](auto* prisoner) { return IsAt(*prisoner, PS_Schedule::Bathhouse); }));

    SetClock(kWorkHour);
    EXPECT_EQ(told(), static_cast<long>(each));
    EXPECT_TRUE(IsAt(*prisoners.front(), PS_Schedule::Work));
    EXPECT_FALSE(IsAt(*prisoners.back(), PS_Schedule::Work));
    // The last in line leaves after the first batch. His entry is set to null and not erased, so
    // the counting skips him while the size stays 12 and the batches keep their size.
    Manager().DestroyPrisoner(*prisoners.back());
    prisoners.back() = nullptr;
    // With 12 at the start and one gone, 6, 9, 11 and 11 prisoners are at work after frames 2 to
    // 5.
    for (int frame = 2; frame <= 5; ++frame) {
        game.Frame();
        EXPECT_EQ(told(), static_cast<long>(std::min(each * frame, prisoners.size() - 1))) << "after frame " << frame;
    }
    EXPECT_EQ(told(), static_cast<long>(prisoners.size() - 1));
}

// A new stage starts its actions over: a night in two stages would get everybody out of bed in between.
TEST_F(PrisonerDayTest, NoStageFollowsOneOfItsOwnKind) {
    for (const PrisonerSchedule& day : TableManager::TbPrisonerSchedule().DataList())
        for (const ScheduleStage& stage : day.StageList)
            EXPECT_NE(day.StageAt(stage.EndTime.Hours, stage.EndTime.Minutes)->Type, stage.Type)
                << "in prison " << day.Id << " at " << stage.EndTime.Hours;
}

TEST_F(PrisonerDayTest, HeFinishesHisBathBeforeHurryingOn) {
    const PrisonerController& prisoner = Admit();
    SetClock(kBathHour);
    UntilHePlays(prisoner, "Bath");
    SetClock(kWorkHour);
    // The clock is already at the work hour, but the stage is held back until the bath is over;
    // only his speed has changed to a run.
    EXPECT_TRUE(IsAt(prisoner, PS_Schedule::Bathhouse));
    EXPECT_EQ(prisoner.GetMoveSpeed(), prisoner.GetRunSpeed());
    game.WaitUntil([&] { return IsAt(prisoner, PS_Schedule::Work); }, "work");
    EXPECT_FALSE(prisoner.Hurry);
}

TEST_F(PrisonerDayTest, HeCarriesHisMealFromTheWindowToATable) {
    const PrisonerController& prisoner = Admit();
    SetClock(kMealHour - 1, 20);
    UntilHePlays(prisoner, "WalkFood");
    // Read when he already has the food in hand, so that what he lost on the way to the window
    // does not hide the gain from eating.
    const float satiety = prisoner.Record->Attributes.Satiety;
    UntilHePlays(prisoner, "Eat");
    EXPECT_EQ(prisoner.GetEventStateType(), PrisonEventTriggerType::PrisonerCanteen);
    game.WaitUntil([&] { return !prisoner.WithFood; }, "the end of the meal");
    EXPECT_GT(prisoner.Record->Attributes.Satiety, satiety);
}

TEST_F(PrisonerDayTest, AMealWithoutFoodRaisesATipAfterTenMinutes) {
    Admit();
    while (CookManager::Current()->LiveCount() > 0)
        CookManager::Current()->Layoff();
    // The listener belongs to the manager and is not removed here, so it may still run after the
    // test body has returned. The shared pointer keeps the value alive for it.
    const auto firstTip = std::make_shared<std::optional<int>>();
    Messages::OnMainPageInfo.AddListener(&Manager(), [firstTip](std::shared_ptr<MainPageInfoDataBase> line) {
        // Other kinds of line make the cast null and are passed over. Later repeats of the tip
        // leave the first minute as it is.
        if (const auto tip = std::dynamic_pointer_cast<MainPageTextData>(line); tip && tip->ID == 3 && !*firstTip)
            *firstTip = SimGameTimer::Instance()->GameMinute();
    });
    SetClock(kMealHour);
    game.Wait(4);
    // The clock was set to the full hour, so the minute of the tip is also the number of minutes
    // without food. If no tip came, the empty optional fails the comparison too.
    EXPECT_EQ(*firstTip, 10);
}

} // namespace
} // namespace Gaolwick
