/*
 * Plays the quest chain of a prison: progress, announcements, collecting on the quest page and
 * from the main page, offers of a bigger reward, and what a restart keeps. Quests are collected
 * one at a time within a group; then the group itself pays and the next one begins, until the last
 * reward is gained. The helpers skip ahead by collecting quests undone, while QuestPlayer::Buy
 * fulfils them by real purchases. A parameterized test walks the whole chain of each prison.
 */
#include "game/prison/inmates/prisoners_fixture.h"
#include "quest_player.h"

#include "engine/core/format.h"
#include "engine/ui/ui.h"
#include "game/config/table_manager.h"
#include "game/features/quests/pages/quest_finish_panel.h"
#include "game/features/quests/pages/quest_reward_popup.h"
#include "game/features/quests/quest_config.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

#include <functional>

namespace Gaolwick {
namespace {

using enum QuestProgressType;

class QuestsTest : public PrisonersFixture {
protected:
    static QuestManager& Quests() { return *QuestManager::Instance(); }
    // Needs a current quest: there is none between the last quest of a group and the collecting of
    // that group.
    static QuestData& Current() { return *Quests().CurrentQuest(); }
    static int Gems() { return AccountManager::Instance()->Gem(); }

    /// Collects quests and groups, done or not, until the current quest is of that type.
    static void SkipTo(QuestType type) {
        // Only a quest of the wanted type ends the loop, so one must still lie ahead in the chain.
        // No current quest means that the group is waiting to be collected.
        while (!Quests().CurrentQuest() || Current().QuestInfo().QuestType != type) {
            if (Quests().CurrentQuest())
                Quests().CompleteQuest(Current().QuestID);
            else
                Quests().CompleteQuestGroup();
        }
    }

    // The transaction ends as soon as it is made. Tests that set values directly call this before
    // Restart(), so that the values are there afterwards.
    static void Save() { const ScopedTransaction transaction(ETransactionName::Quest); }

    // The order matters: the group is collected once its quests are.
    static void SkipGroup() {
        Quests().CompleteAllCurrentQuest();
        Quests().CompleteQuestGroup();
    }

    void OpenQuestPage() {
        UIManager::Instance()->OpenPage(UIPageID::QuestPanel);
        game.Until("QuestPanel");
    }

    // True makes the offer for a group, false for a single quest.
    void Offer(bool isGroup) {
        QuestRewardPopup::Offer(isGroup);
        game.Until("QuestRewardPopup");
    }
};

TEST_F(QuestsTest, TheFirstQuestIsAnnouncedCollectedOnItsPageAndRemembered) {
    ASSERT_EQ(Current().QuestID, 1001);
    EXPECT_EQ(Current().CurrentProgressType, Running);
    EXPECT_FALSE(Quests().HasGainQuestRewardOnce());

    // A single purchase reaches the first quest's target, which moves it from Running to
    // WaitForGain; the reward is paid only on collecting.
    ASSERT_TRUE(QuestPlayer::Buy(Current()));
    EXPECT_EQ(Current().CurrentProgressType, WaitForGain);
    game.Wait(1);
    EXPECT_TRUE(game.Shows("Duty done!"));
    // The notice shows one second after the purchase and must have closed by itself after three.
    game.Wait(2);
    EXPECT_FALSE(game.IsOpen("QuestFinishPanel"));

    const int expectedCash = Cash() + Current().QuestInfo().RewardAmount;
    OpenQuestPage();
    game.Tap("functionButton");
    // The second tap meets a row that has already been collected.
    game.Tap("functionButton");
    EXPECT_EQ(Cash(), expectedCash) << "A collected row pays no more";
    EXPECT_TRUE(game.Shows("1 / 5"));

    Restart();
    EXPECT_EQ(Current().QuestID, 1002);
    EXPECT_EQ(Quests().QuestDataList().front()->CurrentProgressType, Finished);
    EXPECT_TRUE(Quests().HasGainQuestRewardOnce());
}

TEST_F(QuestsTest, OnlyTheCurrentQuestIsMeasuredOrCollected) {
    int announcements = 0;
    Messages::OnQuestComplete.AddListener(&Manager(), [&] { ++announcements; });
    const int cash = Cash();
    // Three calls that must do nothing while 1001 is current and unfinished: measuring another
    // type, collecting a later quest, and collecting from the main page.
    Quests().UpdateQuestData(QuestType::Employ);
    Quests().CompleteQuest(1002);
    EXPECT_EQ(Quests().CompleteQuestMainPage().Cash, 0);
    EXPECT_EQ(announcements, 0);
    EXPECT_EQ(Cash(), cash);

    Quests().UpdateQuestData(QuestType::UpdateItem);
    EXPECT_EQ(announcements, 1) << "Even short of the target, so that the bars move";
    Messages::OnQuestComplete.RemoveListeners(&Manager());
}

TEST_F(QuestsTest, ARunningRowLeadsToWhereItsQuestIsDone) {
    SkipTo(QuestType::Employ);
    OpenQuestPage();
    // The button of an unfinished row pays nothing but leads on: another page opens and the quest
    // page closes.
    game.Tap("functionButton#1");
    game.Until("OccupationPanel");
    EXPECT_FALSE(game.IsOpen("QuestPanel"));
}

TEST_F(QuestsTest, CountingStartsWithTheGroupAndSurvivesARestart) {
    Manager().SetEnterPrisonerCount(1);
    SkipTo(QuestType::EnterPrisonerCount);
    // Progress is the total less its value when the group began: 1 - 0 = 1, though another quest
    // was current when he came.
    EXPECT_EQ(Current().CurrnetProgress, 1) << "He came during an earlier quest of the group";

    Manager().SetEnterPrisonerCount(40);
    // Collects this quest first, or SkipTo would stop at it again. The next group then begins at a
    // total of 40, so its progress is 40 - 40 = 0, and 1 at a total of 41.
    Quests().CompleteQuest(Current().QuestID);
    SkipTo(QuestType::EnterPrisonerCount);
    EXPECT_EQ(Current().CurrnetProgress, 0) << "Those came during an earlier group";
    Manager().SetEnterPrisonerCount(41);
    Save();
    Restart();
    // Still 1 and not 41, so the group's starting value has to be saved along with the total.
    EXPECT_EQ(Current().CurrnetProgress, 1);
}

TEST_F(QuestsTest, AReachedTargetStaysReached) {
    SkipTo(QuestType::Employ);
    ASSERT_TRUE(QuestPlayer::Buy(Current()));
    // Undoes what the quest asked for; measuring again must not take a finished quest back to
    // Running.
    StaffService::Of(Current().QuestInfo().OfficialType)->Layoff();
    Quests().UpdateAllQuestData();
    EXPECT_EQ(Current().CurrentProgressType, WaitForGain);
}

TEST_F(QuestsTest, TheMainPageCollectsAcrossGroups) {
    SkipTo(QuestType::EnterPrisonerCount);
    const PrisonQuestInfo& last = Current().QuestInfo();
    const PrisonQuestInfo& next = *Quests().GetQuestInfo(1, 2)->front();
    // Fulfils the first quest of group 2 while group 1 is still running, so that one collection
    // can run on into the next group.
    ASSERT_TRUE(QuestPlayer::Buy(QuestData(next)));
    Manager().SetEnterPrisonerCount(10);

    // Read after the purchase above, which costs cash.
    const int cash = Cash();
    const int gems = Gems();
    // One call takes the last quest of group 1, the group's own gems and the first quest of group
    // 2, then stops at the second quest, which has index 1.
    const QuestHarvest harvest = Quests().CompleteQuestMainPage();
    EXPECT_EQ(harvest.Cash, last.RewardAmount + next.RewardAmount);
    EXPECT_EQ(harvest.Gems, TableManager::TbQuestGroup().GetById(1).RewardAmount);
    EXPECT_EQ(harvest.GroupId, 1);
    EXPECT_EQ(Cash(), cash + harvest.Cash);
    EXPECT_EQ(Gems(), gems + harvest.Gems);
    EXPECT_EQ(Quests().RunningQuestIndex(), 1);
}

TEST_F(QuestsTest, EachPrisonKeepsItsOwnChainAndTheLastGroupPaysOnce) {
    while (!Quests().GetQuestRecordData().IsGroupRewardGained)
        SkipGroup();
    game.EnterPrison(2);
    EXPECT_EQ(Current().QuestID, 2001);
    game.EnterPrison(1);

    // Back in the finished prison, collecting again must not pay the last group's gems a second
    // time.
    EXPECT_EQ(Quests().CompleteQuestMainPage().Gems, 0);
    OpenQuestPage();
    EXPECT_FALSE(game.Locate("GetRewardButton"));
    EXPECT_TRUE(game.Shows(Engine::Format("{0} / {0}", static_cast<int>(Quests().QuestDataList().size()))));
}

TEST_F(QuestsTest, ASavedQuestThatNoLongerExistsDoesNotEndTheChain) {
    // No quest has this number. After the restart the group must still be collectable, so that the
    // chain goes on with group 2.
    Quests().GetQuestRecordData().CurrentQuestID = 999;
    Save();
    Restart();
    OpenQuestPage();
    game.Tap("GetRewardButton");
    EXPECT_EQ(Quests().CurrentGroupInfo().Id, 2);
}

TEST_F(QuestsTest, OffersBeginWithTheThirdGroupAndThinOutWhenDeclined) {
    SkipGroup();
    SkipGroup();
    EXPECT_EQ(Quests().QuestAdCount(), 0);
    // Two groups are done and still no offer is due; finishing the quests of the third brings the
    // first one.
    EXPECT_FALSE(Quests().IsGroupOfferDue(2));

    Quests().CompleteAllCurrentQuest();
    EXPECT_TRUE(Quests().IsQuestOfferDue());
    OpenQuestPage();
    game.Tap("GetRewardButton");
    game.Until("QuestRewardPopup");
    game.Tap("exitButton");
    game.Wait(0.5);
    EXPECT_EQ(Quests().QuestGroupAdTargetCount(), 1);

    // Each refusal raises the number of quests until the next offer by one, but not beyond 6,
    // which the third refusal shows.
    for (const int target : {5, 6, 6}) {
        Offer(false);
        game.Tap("exitButton");
        game.Wait(0.5);
        EXPECT_EQ(Quests().QuestAdTargetCount(), target);
    }
    EXPECT_EQ(Quests().QuestAdCount(), 0);
    Restart();
    // The target for quests survives the restart, while the one for groups is back at 0.
    EXPECT_EQ(Quests().QuestAdTargetCount(), 6);
    EXPECT_EQ(Quests().QuestGroupAdTargetCount(), 0);
}

TEST_F(QuestsTest, AnOfferPaysForAWatchedVideoOrATicket) {
    // Offered cash is rounded up to a full hundred: 1234 becomes 1300, and 1200 stays as it is.
    EXPECT_EQ(QuestRewardPopup::OfferedCash(1234), 1300);
    EXPECT_EQ(QuestRewardPopup::OfferedCash(1200), 1200);

    const int gems = Gems();
    Offer(true);
    // The same offer is tried twice: first the video is closed early, then it is watched to its
    // reward.
    for (const char* ending : {"closeRewardedVideo", "getVideoReward"}) {
        // In the second round this shows that the video closed early paid nothing and left the
        // offer open.
        EXPECT_EQ(Gems(), gems);
        game.WaitUntil([&] { return game.Locate("adButton").has_value(); }, "a video");
        game.Tap("adButton");
        game.WaitUntil([&] { return game.Locate(ending).has_value(); }, "the video to play");
        game.Tap(ending);
    }
    game.Wait(1);
    EXPECT_EQ(Gems(), gems + QuestConfig::Instance().QuestGroupGoldReward);

    Quests().QuestVideoPanelClose(false);
    AccountManager::Instance()->AddAdTicket(1);
    const int cash = Cash();
    Offer(false);
    game.Tap("skipAdButton");
    game.Wait(0.5);
    EXPECT_GT(Cash(), cash);
    // Accepting leaves the target at its minimum, where refusals would have raised it.
    EXPECT_EQ(Quests().QuestAdTargetCount(), QuestConfig::Instance().QuestAdMinCount);
    EXPECT_FALSE(game.IsOpen("QuestRewardPopup"));
}

// The parameter is the id of the prison whose chain is played.
class QuestChainTest : public QuestsTest, public testing::WithParamInterface<int> {};

// With cash in hand, nothing else may stand in the way: not wood, water, rank, or a room that cannot be built yet.
TEST_P(QuestChainTest, EveryQuestCanBeDoneInItsTurn) {
    AccountManager& account = *AccountManager::Instance();
    // The other prisons are entered with the rank they call for; prison 1 is where a new game
    // begins.
    if (GetParam() != 1) {
        account.DebugLevelUp(TableManager::TbPrisonLevel().GetById(GetParam()).PlayerLevel);
        game.EnterPrison(GetParam());
    }
    // Comes after the move, because the balance belongs to the prison that is current.
    account.SetCurrLevelCash(AccountManager::kMaxBalance);

    while (!Quests().GetQuestRecordData().IsGroupRewardGained) {
        const PrisonQuestInfo& quest = Current().QuestInfo();
        SCOPED_TRACE(Engine::Format("Quest {0}: {1}", quest.Id, Current().QuestDescription()));
        if (quest.QuestType == QuestType::ReachOfficerLevel) {
            account.DebugLevelUp(quest.DetailAmount);
        } else if (quest.QuestType > QuestType::Employ) {
            if (quest.QuestType == QuestType::EarningPerHourReach) {
                // Measured with what the earlier quests have built, so the target must be within
                // reach at this point of the chain.
                EXPECT_GT(GameLevelManager::Instance()->GetCashMaxPureEarningPerHour(), quest.DetailAmount);
            }
            Quests().CompleteQuest(quest.Id);
        } else {
            // Assertions rather than expectations: a quest that cannot be bought would stay
            // current and the loop would never end.
            ASSERT_TRUE(Current().CanJump());
            ASSERT_TRUE(QuestPlayer::Buy(Current()));
            for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList()) {
                if (room->State() == RoomState::Unlocking) {
                    // Building takes time, and a room still under construction would leave its
                    // quest unfinished.
                    room->UnlockNow();
                    game.WaitUntil([&] { return room->IsUnlocked(); }, "the room to be finished", 1);
                }
            }
        }
        // Also collects a group whose quests are all done, so that the next round finds a current
        // quest again.
        Quests().CompleteQuestMainPage();
    }
    // The finished chain must have led to every room of the prison.
    for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList())
        EXPECT_TRUE(room->IsUnlocked()) << "No quest leads to room " << room->Id();
}

INSTANTIATE_TEST_SUITE_P(Prisons, QuestChainTest, testing::Values(1, 2, 3));

// The notice of a duty done keeps clear of the words and buttons of a pop-up that is open, whatever the hub under the
// pop-up's dimmer shows.
TEST_F(QuestsTest, TheNoticeOfADutyDoneLeavesAPopUpInSight) {
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    // Each pop-up comes with its own way to open it, as the reward pop-up needs to be told what it
    // offers.
    const std::pair<UIPageID, std::function<void()>> popups[] = {
        {UIPageID::QuestRewardPopup, [] { QuestRewardPopup::Offer(false); }},
        {UIPageID::SuperAccelerationPanel, [] { UIManager::Instance()->OpenPage(UIPageID::SuperAccelerationPanel); }},
        {UIPageID::DoubleGainPanel, [] { UIManager::Instance()->OpenPage(UIPageID::DoubleGainPanel); }},
    };
    for (const auto& [id, open] : popups) {
        SCOPED_TRACE(static_cast<int>(id));
        open();
        game.Wait(0.5);
        const UIManager::Page popup = UIManager::Instance()->GetPage(id);
        ASSERT_TRUE(popup);
        UIManager::Instance()
            ->OpenPage<QuestFinishPanel>(UIPageID::QuestFinishPanel)
            ->SetData("Raise the Bunk to Lv. 2");
        // Long enough for the notice to be in place, and short enough that it has not closed
        // again.
        game.Wait(0.6);
        const auto notice = UIManager::Instance()->GetPage(UIPageID::QuestFinishPanel);
        ASSERT_TRUE(notice);
        // Only the notice's visible group is measured, not the whole page it sits on.
        const Engine::Rect toast = rectOf(*notice->Object().FindDescendant("InfoCanvasGroup"));
        // Empty texts show nothing, so the notice may cover them.
        for (const auto& text : popup->Object().GetComponentsInChildren<Engine::Text>())
            if (!text->GetText().empty()) {
                EXPECT_TRUE(toast.Intersection(rectOf(text->Object())).IsEmpty()) << text->GetText();
            }
        // Only buttons narrower than 700 have to stay clear of the notice.
        for (const auto& button : popup->Object().GetComponentsInChildren<Engine::Button>())
            if (rectOf(button->Object()).Width() < 700) {
                EXPECT_TRUE(toast.Intersection(rectOf(button->Object())).IsEmpty()) << button->Object().Name();
            }
        // Both pages are closed before the next round, so that each pop-up is measured against a
        // fresh notice.
        UIManager::Instance()->ClosePage(UIPageID::QuestFinishPanel, false);
        UIManager::Instance()->ClosePage(id, false);
        game.Wait(0.3);
    }
}

} // namespace
} // namespace Gaolwick
