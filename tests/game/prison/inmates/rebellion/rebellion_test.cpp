/*
 * Plays whole rebellions in the running game, from the outbreak through the blows and the result
 * window to the prisoners' return or loss. RebellionTest begins with a built prison, five admitted
 * prisoners and the clock at 8; its tests start a rebellion, set hit points or report deaths to
 * steer the outcome, then close the result and wait for the end. The order matters, since the
 * participants belong to a rebellion and can be changed only once it has started.
 * RebellionBalanceLongRun leaves the fighting to the game's own numbers and checks who rises and
 * who wins.
 */
#include "engine/core/error.h"
#include "game/commerce/ad_mgr.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/jailer/jailer_state_machine.h"
#include "game/prison/actors/prisoner/psm_rebellion.h"
#include "game/prison/inmates/discipline_fixture.h"
#include "game/prison/inmates/fights/fight_config.h"
#include "game/prison/inmates/rebellion/rebellion_config.h"
#include "game/prison/level/items/item_instance.h"

namespace Gaolwick {
namespace {

using enum RebellionStage;

// So many hit points that a participant is expected to outlast the whole countdown under ordinary
// blows.
constexpr float kTough = 1e6f;

class RebellionTest : public DisciplineFixture {
protected:
    // BuildEverything also leaves kFortune in cash, so the tests can hire a second jailer without
    // setting any money first.
    void SetUp() override {
        DisciplineFixture::SetUp();
        BuildEverything();
        AdmitSeveral(5);
        SetClock(8);
    }

    // The list holds handles, so writing through them changes the actors themselves. That is why a
    // list made on the spot, such as one with only the first jailer, works as well as a whole
    // side.
    static void SetHp(const RebellionContext::Participants& side, float hp) {
        for (const auto& participant : side)
            participant->Hp = hp;
    }

    // Reports the death directly instead of waiting for a blow, so a test can fix the exact order
    // in which participants fall.
    static void Fell(RebellionActorState& participant) {
        participant.Hp = 0;
        Rebellion().OnDead(participant);
    }

    void CloseResult() {
        game.Until("RebellionSettlementWindow");
        game.Tap("closeButton");
    }

    // A finished rebellion must leave nothing behind: both sides are empty and the prison runs
    // again. The wait fails if the end does not come within the limit set in Until.
    void UntilItIsOver() {
        Until([] { return !Manager().IsRebellion(); }, "the rebellion to end");
        EXPECT_TRUE(Rebellion().AllPrisoner().empty());
        EXPECT_TRUE(Rebellion().AllJailer().empty());
        EXPECT_TRUE(IsPrisonAlive());
    }

    /// Starts a rebellion in which nobody falls of his own.
    void StartToughRebellion() {
        StartRebellion();
        SetHp(Rebellion().AllPrisoner(), kTough);
        SetHp(Rebellion().AllJailer(), kTough);
    }

    // Jailers with 1 hit point face rebels who hardly fall, so the fight is lost by itself. It
    // returns with the failure window still open, and the caller chooses between closing it and
    // taking the compensation.
    void Lose() {
        StartRebellion();
        SetHp(Rebellion().AllPrisoner(), kTough);
        SetHp(Rebellion().AllJailer(), 1);
        CloseResult();
        game.Until("RebellionFailureWindow");
    }
};

TEST_F(RebellionTest, BreaksOutOnlyWhenEverythingAllowsIt) {
    // Waits for two judging intervals, converted from game time to waiting time by the top speed,
    // so that at least one judgement falls within the wait. The needs are emptied on each call
    // because they may change while time passes.
    const auto breaksOut = [this] {
        SetNeeds(0);
        game.Wait(2 * RebellionConfig::Instance().RebellionIntervalsAreJudged / kTopSpeed);
        return Manager().IsRebellion();
    };
    SetNeeds(0);
    game.Frame();
    EXPECT_GT(Manager().GetRebellionProbability(), 0);
    Manager().AddBlockRebellionCause(BlockRebellionTriggerCause::TrialCaseRunning);
    EXPECT_EQ(Manager().GetRebellionProbability(), 0);

    // Forced only once, yet the rebellion still comes at the end of the test, so the three
    // refusals in between delay it without using it up.
    Manager().ForceRebellion();
    EXPECT_FALSE(breaksOut()) << "the first rank is spared";
    // The clock goes to 23 before the rank rises. The other way round, the prisoners would be
    // awake at the second rank with nothing to hold them back. For the same reason the cooldown is
    // set before the clock returns to 8.
    SetClock(23);
    ReachSecondRank();
    EXPECT_FALSE(breaksOut()) << "they are asleep";
    Manager().SetRebellionCD(1000);
    SetClock(8);
    EXPECT_FALSE(breaksOut()) << "the last one was not long ago";
    Manager().SetRebellionCD(0);
    // With the last obstacle gone a single frame is enough, and the start itself fills the
    // cooldown again.
    game.Frame();
    EXPECT_EQ(Rebellion().Stage(), Gathering);
    EXPECT_EQ(Manager().RebellionCD(), RebellionConfig::Instance().RebellionCD);
}

// A failed start must change nothing: no rebellion is running and the cooldown has not been spent.
TEST_F(RebellionTest, AnAreaWithoutWanderAreasStartsNothing) {
    EXPECT_THROW(Rebellion().Start(-1), Engine::Error);
    EXPECT_FALSE(Manager().IsRebellion());
    EXPECT_EQ(Manager().RebellionCD(), 0);
}

TEST_F(RebellionTest, BeatenRebelsRecoverInThePenaltyRoomAndGoBackToWork) {
    // Two jailers are needed here: one falls and is lost to the staff, while the other stays on
    // his feet and wins.
    Jailers().Recruit(false);
    PrisonerController& due = *Manager().AllPrisoner().front();
    // This prisoner has served his term, so only the rebellion and then the penalty keep him in.
    // The added pressure makes the later check for 0 meaningful, as it shows that the end of the
    // rebellion clears it.
    EndTerm(due);
    due.AddDynamicPressure(FightConfig::Instance().FightDynamicPressure_Add);
    StartRebellion();
    EXPECT_FALSE(due.CanBeRelease());
    Fell(*Rebellion().AllJailer().back());
    SetHp({Rebellion().AllJailer().front()}, kTough);

    game.Until("RebellionSettlementWindow");
    EXPECT_EQ(Rebellion().AllPrisoner_Death().size(), 5u);
    EXPECT_TRUE(game.Shows("Order Restored"));
    EXPECT_FALSE(IsPrisonAlive());
    // Set before the window is closed, so that the rebels enter the penalty room with needs well
    // below the recovery limit and have to spend time there.
    SetNeeds(0.1f);
    CloseResult();
    UntilItIsOver();
    EXPECT_EQ(Jailers().JailerCount(), 1);
    EXPECT_EQ(Jailers().LiveCount(), 1);
    EXPECT_EQ(CountIn(PrisonerState::RebellionPenalty), 5);
    EXPECT_EQ(due.GetDynamicPressure(), 0);
    EXPECT_FALSE(due.CanBeRelease());

    Until([] { return CountIn(PrisonerState::Schedule) > 0; }, "the first to leave the penalty room");
    // Exactly one has left at this moment, so they go one after another and not in one batch. All
    // five are still near the room's spawn point, and the 0.01 allows for moods that hover at the
    // limit.
    EXPECT_EQ(CountIn(PrisonerState::Schedule), 1);
    for (const auto& prisoner : Manager().AllPrisoner()) {
        EXPECT_LT(glm::distance(prisoner->Position(), Room(PrisonRoomType::Penalty).ArtInfo().SpawnPoint), 3);
        EXPECT_GE(prisoner->Record->Attributes.GetRatioByType(PrisonAttributeType::Mood),
                  RebellionConfig::Instance().RebellionPenaltyRecoveryLimit - 0.01f);
    }
    Until([] { return CountIn(PrisonerState::Schedule) == 5; }, "all to leave it");
    EXPECT_TRUE(due.CanBeRelease());
}

// Nobody can fall, so only the clock can end this fight. Five rebels against one jailer are enough
// to fill a battle, and asking for exactly the limit shows both that it is reached and that it is
// not passed.
TEST_F(RebellionTest, HoldingOutWinsAndNoGroupOutgrowsItsLimit) {
    StartToughRebellion();
    int largest = 0;
    Until(
        [&] {
            // The jailer has no battle until he is engaged, so the first polls may find none.
            if (const auto& battle = Rebellion().AllJailer().front()->CurrentBattle)
                largest = std::max(largest, battle->ActorCount());
            return Rebellion().Stage() == Settlement;
        },
        "the countdown to run out");
    EXPECT_EQ(largest, RebellionConfig::Instance().BattleMaxActorCount);
    EXPECT_LE(Rebellion().Countdown(), 0);
    CloseResult();
    UntilItIsOver();
    EXPECT_EQ(Manager().PrisonerCount(), 5);
}

TEST_F(RebellionTest, RebelsWhoComeFromOneSideSpreadRoundTheirJailer) {
    StartToughRebellion();
    std::vector<Engine::Ref<ActorController>> attackers;
    Until(
        [&] {
            // The condition is polled many times, so the list starts afresh each time; otherwise
            // one attacker seen twice would count as two.
            attackers.clear();
            for (const auto& rebel : Rebellion().AllPrisoner())
                if (rebel->Combat->IsIn(PS_Rebellion::AttackEnemy))
                    attackers.push_back(rebel->Actor);
            return attackers.size() >= 2;
        },
        "two rebels to attack");
    // Puts both attackers on the same spot, the worst case, and gives them a moment to move more
    // than 0.6 apart.
    attackers[1]->Object().SetPosition(attackers[0]->Position());
    game.Wait(1);
    EXPECT_GT(glm::distance(attackers[0]->Position(), attackers[1]->Position()), 0.6f);
}

// The rebels all fall first, which settles the result in the jailers' favour. The jailer's death
// straight afterwards must not turn it into a defeat or settle it again.
TEST_F(RebellionTest, TheLastBlowsOfBothSidesDecideItOnlyOnce) {
    StartRebellion();
    for (const auto& rebel : Rebellion().AllPrisoner())
        Fell(*rebel);
    Fell(*Rebellion().AllJailer().front());
    game.Until("RebellionSettlementWindow");
    EXPECT_TRUE(game.Shows("Order Restored"));
    CloseResult();
    UntilItIsOver();
    EXPECT_EQ(Manager().PrisonerCount(), 5);
}

TEST_F(RebellionTest, DismissingTheLastJailerOnHisFeetLosesIt) {
    Jailers().Recruit(false);
    StartToughRebellion();
    Until([] { return Rebellion().Stage() == Countdown; }, "the first blow");
    // The last jailer in the list falls, and Layoff then takes the first, who was still standing.
    // The time left on the countdown proves that the lack of jailers ended it.
    Fell(*Rebellion().AllJailer().back());
    Jailers().Layoff();

    game.Until("RebellionSettlementWindow");
    EXPECT_GT(Rebellion().Countdown(), 0);
    EXPECT_FALSE(game.Shows("Order Restored"));
}

TEST_F(RebellionTest, ALostOneEmptiesTheCellsAndBringsOneFreeJailer) {
    // Makes one prisoner due for release, so that the loss is seen to empty the list of those
    // waiting to go as well as the cells.
    EndTerm(*Manager().AllPrisoner().front());
    Lose();
    EXPECT_FALSE(IsPrisonAlive());
    // Read after the defeat and before the window closes: declining the compensation must pay
    // nothing, and the new jailer must cost nothing.
    const int cash = Cash();
    game.Tap("closeButton");
    UntilItIsOver();
    EXPECT_EQ(Manager().PrisonerCount(), 0);
    EXPECT_TRUE(Manager().AllReleasePrisoner().empty());
    EXPECT_EQ(Cash(), cash);
    Restart();
    EXPECT_EQ(Manager().PrisonerCount(), 0);
    EXPECT_EQ(Jailers().LiveCount(), 1);
}

TEST_F(RebellionTest, TheCompensationIsPaidAndAPoorPrisonIsLeftWithoutJailers) {
    AccountManager::Instance()->AddAdTicket(1);
    Lose();
    // With the cash at 0, whatever is there after the tap is the compensation itself.
    SetCash(0);
    game.Tap("skipAdButton");
    const int paid = Cash();
    EXPECT_GT(paid, 0);
    EXPECT_EQ(paid % 100, 0);
    // Takes the money away again before the rebellion ends. A first jailer is free but needs his
    // price in hand, so this prison gets none.
    SetCash(0);
    UntilItIsOver();
    EXPECT_EQ(Jailers().JailerCount(), 0);
}

TEST_F(RebellionTest, ARecordThatItsOwnerDoesNotGiveBackIsRemovedByForce) {
    StartRebellion();
    // This rebel's machine will not report that he leaves.
    Manager().AllPrisoner().front()->PrisonerSM->Rebellion.Context = nullptr;
    // The callbacks are cleared before anyone falls. Fell reports to the rebellion directly, so
    // the deaths still count, but the rebels' own side hears nothing and the end has to come
    // without its help.
    for (const auto& rebel : Rebellion().AllPrisoner())
        rebel->OnDead = {};
    for (const auto& rebel : Rebellion().AllPrisoner())
        Fell(*rebel);
    CloseResult();
    UntilItIsOver();
}

TEST_F(RebellionTest, WithoutAPenaltyRoomTheRebelsGoBackToTheirSchedule) {
    StartRebellion();
    // An empty record locks the room again, which the next line confirms before the test relies on
    // it.
    RoomInstanceManager::Current()->GetRoomRecord(Room(PrisonRoomType::Penalty).Id()) = {};
    ASSERT_FALSE(Room(PrisonRoomType::Penalty).IsUnlocked());
    for (const auto& rebel : Rebellion().AllPrisoner())
        Fell(*rebel);
    CloseResult();
    UntilItIsOver();
    game.Frame();
    EXPECT_EQ(CountIn(PrisonerState::Schedule), 5);
}

TEST_F(RebellionTest, FightersGetOverAnEnemyWhoIsGone) {
    Jailers().Recruit(false);
    StartToughRebellion();
    Until([] { return Rebellion().Stage() == Countdown; }, "the first blow");
    // Gives the fighters time to choose their enemies, so that the removals below hit actors who
    // are being fought.
    game.Wait(1);
    Jailers().Layoff();
    // The list shrinks with each removal, so its front is read anew every time. One rebel and one
    // jailer remain, and 1 hit point lets a blow end it before the countdown does.
    while (Manager().PrisonerCount() > 1)
        Manager().DestroyPrisoner(*Manager().AllPrisoner().front());
    SetHp(Rebellion().AllPrisoner(), 1);
    game.Until("RebellionSettlementWindow");
    EXPECT_GT(Rebellion().Countdown(), 0);
}

TEST_F(RebellionTest, LeavingThePrisonCallsItOff) {
    StartRebellion();
    // One rebel is already down when the prison is left, and he must still be among the five on
    // return.
    Fell(*Rebellion().AllPrisoner().front());
    game.EnterPrison(2);
    game.EnterPrison(1);
    EXPECT_FALSE(Manager().IsRebellion());
    EXPECT_EQ(Manager().PrisonerCount(), 5);
    EXPECT_EQ(Jailers().LiveCount(), 1);
}

/// A full first prison, left to itself at the second rank.
class RebellionBalanceLongRun : public DisciplineFixture {
protected:
    /// Builds every room, with its items at that share of their levels, and fills the beds.
    void Furnish(float share) {
        // Loops over a copy, so that unlocking rooms cannot disturb the iteration whatever it does
        // to the manager's list.
        for (const auto& room : std::vector(RoomInstanceManager::Current()->RoomInstanceList())) {
            room->Unlock_Debug();
            // A share of 0.3 gives 0.3 * 10 = 3, so an item is raised while its level is 0, 1 or
            // 2. The loop also stops when an upgrade is refused; without that, an item with fewer
            // levels would keep it running forever.
            for (const auto& item : room->ItemInstanceList())
                while (static_cast<float>(item->Level()) < share * kItemLevels && item->Upgrade_Debug()) {
                }
        }
        SetCash(kFortune);
        ReachSecondRank();
        // Beds are counted after every room is unlocked, and just once, so admissions do not
        // shrink the number while the loop runs.
        AdmitSeveral(Manager().VacantBedCount());
    }

    /// Says whether a rebellion broke out within so many game days.
    bool RebelsWithin(int days) {
        // Game seconds divided by the time scale and by the top speed give seconds of waiting. If
        // the scale were 60 and the speed 4, two days would be 172800 / 60 / 4 = 720.
        const double seconds = days * 86400 / GameConfig::Instance().GameTimeScale / kTopSpeed;
        for (int second = 0; second < seconds && !Manager().IsRebellion(); ++second) {
            game.Wait(1);
        }
        return Manager().IsRebellion();
    }

    bool JailersWin() {
        game.Until("RebellionSettlementWindow");
        return game.Shows("Order Restored");
    }

    static constexpr float kItemLevels = 10;
};

TEST_F(RebellionBalanceLongRun, ANeglectedPrisonIsWarnedThenRisesAndIsLost) {
    Furnish(0);
    game.Until("MainPage");
    const auto bubble =
        UIManager::Instance()->GetPage(UIPageID::MainPage)->Object().FindDescendant("animPrisonerHintBubble");
    // Either event ends the wait, and the next line then demands that the warning came first. The
    // limit is far longer than that of Until because the needs have to sink by themselves.
    game.WaitUntil([&] { return bubble->IsActiveSelf() || Manager().IsRebellion(); }, "a warning", 360);
    ASSERT_FALSE(Manager().IsRebellion());
    ASSERT_TRUE(RebelsWithin(2));
    EXPECT_FALSE(JailersWin());
}

TEST_F(RebellionBalanceLongRun, AWellRunPrisonStaysCalmAndWouldWin) {
    Furnish(0.3f);
    Cheats::HireEveryone();
    ASSERT_FALSE(RebelsWithin(2));
    StartRebellion();
    EXPECT_TRUE(JailersWin());
}

TEST_F(RebellionBalanceLongRun, EachAreaOfTheLargestPrisonRisesAloneAndHasItsOwnPenaltyRoom) {
    game.EnterPrison(3);
    Furnish(1);
    Cheats::HireEveryone();
    // A copy, so that both areas can be read from it however the manager's list changes during the
    // fights.
    const PrisonerManager::Prisoners everybody = Manager().AllPrisoner();
    ASSERT_NE(everybody.front()->OwnerCellAreaId(), everybody.back()->OwnerCellAreaId());
    for (const int area : {everybody.front()->OwnerCellAreaId(), everybody.back()->OwnerCellAreaId()}) {
        Rebellion().Start(area);
        ASSERT_TRUE(JailersWin());
        game.Tap("closeButton");
        Until([] { return !Manager().IsRebellion(); }, "the rebellion to end");
        for (const auto& prisoner : Manager().AllPrisoner()) {
            // Only rebels of the area that rose are given a penalty room, and it has to lie in
            // their own area.
            const Engine::Ref<RoomInstance> room = prisoner->PenaltyRoom;
            EXPECT_EQ(static_cast<bool>(room), prisoner->OwnerCellAreaId() == area);
            EXPECT_TRUE(!room || room->RoomInstanceInfo().OwnerCellArea == area);
        }
        // The second round expects prisoners of the first area to have no penalty room, so they
        // must all have left before it starts.
        Until([] { return CountIn(PrisonerState::RebellionPenalty) == 0; }, "the penalty room to empty");
    }
}

} // namespace
} // namespace Gaolwick
