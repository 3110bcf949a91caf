/*
 * Opens the pages of rooms, cells and plots in the running game and checks what they show, what
 * they charge and what they leave behind in the prison. A test first sets the room's state and the
 * account, then opens the page through the room itself, and then taps its controls. The page reads
 * that state as it opens, so the setting up has to come first. Other tests measure where things
 * are drawn on the screen, which needs a short wait after each move of the camera or change of the
 * window.
 */
#include "engine/input/screen.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/ui/inspect.h"
#include "game/features/quests/pages/quest_finish_panel.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/camera/ortho_camera.h"
#include "game/prison/actors/world_ui/bubble_room.h"
#include "game/prison/level/economy/economy_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/pages/cost_texts.h"
#include "game/prison/level/pages/item_upgrade_page.h"
#include "game/prison/level/rooms/room_art.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"
#include "level_pages_fixture.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

class RoomPagesTest : public LevelPagesFixture {
protected:
    static constexpr int kSecondGroup = 210600;

    static Ref<ItemUpgradePage> Page() {
        return UIManager::Instance()->GetPage<ItemUpgradePage>(UIPageID::ItemUpgradePage);
    }
    // This is the size of an orthographic camera, so a smaller value means a closer view. Tests
    // note it before a page opens and compare it once the page has gone.
    static float Zoom() { return CameraManager::Instance()->CurrLevelCameraController()->GetOrthoCamera()->Size(); }
    // The offer is known by its wording alone. If that text changes it has to change here too, or
    // the checks that no offer is shown would pass without testing anything.
    bool IsOffered() const { return game.Shows("Allow me"); }

    // Waits for a fixed time and not for a page, because some rooms open none.
    void Open(int roomId) {
        Room(roomId).OpenSelectedUi();
        game.Wait(1.5);
    }

    // The cash is set before the page opens, since it decides what the page shows: with 0 it comes
    // up with the offer of a subsidy.
    void OpenLaundry(int cash) {
        Room(kLaundry).ApplyState(RoomState::Allow);
        Account().SetCurrLevelCash(cash);
        Open(kLaundry);
    }
};

TEST_F(RoomPagesTest, TimesAreWrittenAsTheirPagesWantThem) {
    // Clock cuts fractions off and does not round, so 59.9 stays below the minute. Its hours run
    // on past a day, whereas Countdown below leaves whole days out: 24 * 3600 + 59 shows just the
    // 59 seconds.
    EXPECT_EQ(CostTexts::Clock(59.9), "00:59");
    EXPECT_EQ(CostTexts::Clock(3723), "01:02:03");
    EXPECT_EQ(CostTexts::Clock(26 * 3600), "26:00:00");
    EXPECT_EQ(CostTexts::Countdown(3725), "01h02m 05s");
    EXPECT_EQ(CostTexts::Countdown(24 * 3600 + 59), "00m 59s");
    // 3630 s are one hour, no minutes and 30 seconds, and the empty minutes are left out.
    EXPECT_EQ(CostTexts::Duration(3630), "1h30s");
}

TEST_F(RoomPagesTest, ARoomOpensThePageOfItsState) {
    Open(kLaundry);
    Open(210119);
    EXPECT_TRUE(game.IsOpen("MainPage")) << "A plot that is not allowed and a room without items have no page";

    // The second cell is not built yet, so its page opens on the entry that builds it. The first
    // cell is built and opens on its first item.
    Open(kSecondCell);
    EXPECT_TRUE(Page()->EntryAt(Page()->SelectItemDataIndex())->IsRoom());
    EXPECT_FALSE(game.IsOpen("MainPage"));
    Open(kFirstCell);
    EXPECT_EQ(Page()->SelectItemDataIndex(), 0);

    OpenLaundry(0);
    EXPECT_TRUE(game.IsOpen("RoomBuildPage"));
    EXPECT_FALSE(game.IsOpen("ItemUpgradePage"));
    EXPECT_FALSE(game.IsOpen("MainPage"));
}

TEST_F(RoomPagesTest, APlotShownAsItsFinishedRoomHidesItsBuildSignUntilThePageLetsItGo) {
    const auto hasSign = [](int id) { return Room(id).Art().ArtCanUnlock->IsActiveSelf(); };
    OpenLaundry(0);
    EXPECT_FALSE(hasSign(kLaundry));
    Tap("closeButton");
    EXPECT_TRUE(hasSign(kLaundry));

    Account().SetCurrLevelCash(100'000);
    Open(kSecondCell);
    // The index is noted now because the next tap moves the selection to the bed. With it, the tap
    // after that can pick the cell's own button among several of the same name.
    const int cellEntry = Page()->SelectItemDataIndex();
    EXPECT_FALSE(hasSign(kSecondCell));
    Tap("selectButton");
    EXPECT_TRUE(hasSign(kSecondCell)) << "The bed is shown now";
    Tap("selectButton#" + std::to_string(cellEntry));
    EXPECT_FALSE(hasSign(kSecondCell));
    // The cash set above pays for the cell, so this tap starts the building and the sign has to
    // stay away after the page has closed.
    Tap("Tutorial_UpgradeButton");
    Tap("closeButton");
    EXPECT_EQ(Room(kSecondCell).State(), RoomState::Unlocking);
    EXPECT_FALSE(hasSign(kSecondCell)) << "A building site has no sign";
}

// A plot that can be built on, under a button of the hub or under the top bar: its sign stands aside, clear of them,
// and a tap on it opens the plot's page.
TEST_F(RoomPagesTest, ABuildSignUnderTheHubStandsAsideWhereItCanBeTapped) {
    Room(kLaundry).ApplyState(RoomState::Allow);
    const Engine::SceneObject& sign = *Room(kLaundry).Art().ArtCanUnlock;
    ASSERT_TRUE(sign.IsActiveInHierarchy());
    const auto drawn = [&] { return ScreenRectOf(sign, *Engine::Camera::Main()); };
    const auto onGround = [](Engine::Vec2 point) {
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(point);
        // Finds where the ray meets the ground at height 0. From a height of 10 with a downward
        // slope of -0.5 the distance is -10 / -0.5 = 20. The camera must look down at the ground,
        // as a level ray would divide by zero.
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    const Engine::Vec3 plot = Room(kLaundry).ArtInfo().BoundBox.Center();
    MainCameraController& camera = *CameraManager::Instance()->CurrLevelCameraController();
    const float zoom = Zoom();
    const auto bringSignTo = [&](Engine::Vec2 screen) {
        // From the clear middle of the screen, where the sign stands over its plot.
        camera.DirectSet(plot, zoom);
        game.Wait(0.3);
        // Moves the camera by the ground between the sign and the wanted point. If the sign is
        // drawn over x = 5 and the button over x = 8, the camera goes 3 to the left, and the
        // button then lies over x = 5.
        const Engine::Vec3 aim = plot + onGround(drawn().Center()) - onGround(screen);
        camera.DirectSet(aim, zoom);
        game.Wait(0.3);
    };
    const auto* page = UIManager::Instance()->GetPage(UIPageID::MainPage).Get();
    for (const std::string_view name : {"btnOfficers", "doubleGainButton", "btnSetting"}) {
        const Engine::Ref<Engine::SceneObject> button = page->Object().FindDescendant(name);
        // A hidden button could not be overlapped in any way that matters, so the test stops here
        // if one is not shown.
        ASSERT_TRUE(button && button->IsActiveInHierarchy()) << name;
        const Engine::Rect rect = button->GetComponent<Engine::RectTransform>()->ScreenRect();
        bringSignTo(rect.Center());
        // The first check is against this one button, the second against all the areas that the
        // hub reports.
        EXPECT_TRUE(drawn().Intersection(rect).IsEmpty()) << name;
        EXPECT_TRUE(BubbleRoom::IsClear(drawn(), BubbleRoom::HubAreas())) << name;
    }
    // Screen heights count upward, so this point is 40 below the top edge.
    bringSignTo({Engine::Screen::Size().x / 2, Engine::Screen::Size().y - 40});
    EXPECT_TRUE(BubbleRoom::IsClear(drawn(), BubbleRoom::HubAreas())) << "Under the top bar";
    // The tap goes to where the sign is drawn now, not to the plot, which lies under the bar.
    game.TapAt(drawn().Center());
    game.Wait(1);
    EXPECT_TRUE(game.IsOpen("RoomBuildPage"));
}

// Every plot of every prison that can be built on, in a portrait and in a wide window: brought under the middle of the
// menu or of the counters, the widest parts of the hub, its sign stands where no control and no word of the hub is,
// and a tap on it is the plot's.
TEST_F(RoomPagesTest, EveryPlotsBuildSignStandsClearOfTheHubInEitherShape) {
    // The test changes the window of the host itself, so the old size is kept and put back at the
    // end.
    const Engine::Vec2 before = game.Host().screenSize;
    const auto onGround = [](Engine::Vec2 point) {
        const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(point);
        return ray.At(-ray.origin.y / ray.direction.y);
    };
    int plots = 0;
    for (const int prison : {1, 2, 3}) {
        game.EnterPrison(prison);
        MainCameraController& camera = *CameraManager::Instance()->CurrLevelCameraController();
        const float zoom = Zoom();
        for (const Engine::Vec2 size : {Engine::Vec2(720, 1280), Engine::Vec2(1280, 720)}) {
            game.Host().screenSize = size;
            // The page needs a moment to lay itself out in the new shape before its rectangles are
            // read.
            game.Wait(0.3);
            const Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::MainPage)->Object();
            for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList()) {
                const Engine::SceneObject& sign = *room->Art().ArtCanUnlock;
                // Leaves out plots whose sign cannot stand aside, and rooms being built or
                // finished. The comparison relies on the order of the states, in which Unlocking
                // comes after those of a plot still to be built on.
                if (!sign.GetComponent<BuildSignAside>() || room->State() >= RoomState::Unlocking)
                    continue;
                // The state is given back after the plot has been tried, because the same rooms
                // are gone through again in the second window shape.
                const RoomState state = room->State();
                room->ApplyState(RoomState::Allow);
                const Engine::Vec3 plot = room->ArtInfo().BoundBox.Center();
                for (const char* part : {"Menu", "Tutorial_OfficersUi"}) {
                    SCOPED_TRACE(testing::Message()
                                 << size.x << "x" << size.y << " room " << room->Id() << " " << part);
                    const Engine::Rect under =
                        page.FindDescendant(part)->GetComponent<Engine::RectTransform>()->ScreenRect();
                    // Each part of the hub starts again from a camera over the plot. Measured from
                    // the place left by the part before, the sign might already be standing aside,
                    // and the shift would be wrong.
                    camera.DirectSet(plot, zoom);
                    game.Wait(0.2);
                    const Engine::Rect home = ScreenRectOf(sign, *Engine::Camera::Main());
                    camera.DirectSet(plot + onGround(home.Center()) - onGround(under.Center()), zoom);
                    game.Wait(0.3);
                    const Engine::Rect drawn = ScreenRectOf(sign, *Engine::Camera::Main());
                    EXPECT_TRUE(BubbleRoom::IsClear(drawn, BubbleRoom::HubAreas()));
                    // A tap there reaches the prison, and is the plot's.
                    EXPECT_FALSE(Engine::Inspect::HitTest(drawn.Center()).object);
                    const Ref<RoomInstance> tapped = RoomInstanceManager::Current()->RoomAt(drawn.Center());
                    // With no room under the point the id counts as 0, so the check fails with a
                    // readable message and does not read through an empty reference.
                    EXPECT_EQ(tapped ? tapped->Id() : 0, room->Id());
                }
                room->ApplyState(state);
                ++plots;
            }
        }
    }
    // Without this the test would also pass if every plot had been left out. A plot counts once
    // for each window shape.
    EXPECT_GT(plots, 0);
    game.Host().screenSize = before;
}

TEST_F(RoomPagesTest, AGroupWithNoBuiltCellHasAZeroHeaderAndOnlyTheEntryThatBuilds) {
    // The block itself is unlocked but none of its cells is, so the page has no item to list.
    Room(kSecondGroup).ApplyState(RoomState::Unlocked);
    Open(kSecondGroup);
    ASSERT_TRUE(Page());
    EXPECT_TRUE(Page()->EntryAt(0)->IsRoom());
    // EntryAt gives null past the last entry, which shows that the building entry is the only one.
    EXPECT_EQ(Page()->EntryAt(1), nullptr);
    EXPECT_EQ(Page()->GetComponentInChildren<ItemUpgradeHeader>()->MoneyText(), "0");
    EXPECT_FALSE(game.Shows("Upgrades")) << "A block with no cell built has bought no upgrades";

    Tap("closeButton");
    game.Wait(1);
    // A block with a built cell does show the word, so its absence above was not a matter of
    // wording.
    Open(kFirstCell);
    EXPECT_TRUE(game.Shows("Upgrades"));
}

TEST_F(RoomPagesTest, ACellFinishedUnderTheOpenPageJoinsItsEntries) {
    Open(kSecondCell);
    const int selected = Page()->SelectItemDataIndex();
    Tap("Tutorial_UpgradeButton");
    game.WaitUntil([] { return Room(kSecondCell).IsUnlocked(); }, "the cell");
    // The selection keeps its index, but the entry there now offers the next cell of the block.
    EXPECT_EQ(Page()->SelectItemDataIndex(), selected);
    EXPECT_EQ(Page()->EntryAt(selected)->Cell->Id(), kThirdCell);
    // The first entry now stands for two items, as the new cell's has joined the first cell's.
    EXPECT_EQ(Page()->EntryAt(0)->ItemInstanceList.size(), 2u);

    // An item of the second cell selects the entry that it shares with the first cell's item at
    // the same position.
    Page()->SelectItem(Room(kSecondCell).ItemInstanceList()[3]);
    EXPECT_EQ(Page()->SelectItemDataIndex(), 3);
}

TEST_F(RoomPagesTest, AFullBlockLeadsToTheNextBlockAndTheLastSaysThatAllIsBuilt) {
    constexpr int kFourthCell = 210504;
    constexpr int kSecondBathhouse = 210650;
    for (const int cell : {kSecondCell, kThirdCell, kFourthCell})
        Room(cell).ApplyState(RoomState::Unlocked);
    // The bathhouse has to be open for building, as it is the next block that the page should
    // name.
    Room(kSecondBathhouse).ApplyState(RoomState::Allow);
    Open(kFirstCell);
    Page()->SelectCell();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("This block is full. Next: Bathhouse"));
    EXPECT_FALSE(game.Locate("Tutorial_UpgradeButton").has_value());
    Tap("nextBlockButton");
    game.Until("RoomBuildPage");
    EXPECT_EQ(UIManager::Instance()->GetPage<RoomPage>(UIPageID::RoomBuildPage)->Room()->Id(), kSecondBathhouse);
    Tap("closeButton");
    game.Wait(2);

    // With the bathhouse and every cell of the second group built as well, no block is left to
    // lead to, so the button must be gone.
    Room(kSecondBathhouse).ApplyState(RoomState::Unlocked);
    for (const Ref<RoomInstance>& cell : RoomInstanceManager::Current()->GetCellsOfGroup(kSecondGroup))
        cell->ApplyState(RoomState::Unlocked);
    Open(kFirstCell);
    Page()->SelectCell();
    game.Wait(0.5);
    EXPECT_TRUE(game.Shows("Every cell of this gaol is built."));
    EXPECT_FALSE(game.Locate("nextBlockButton").has_value());
}

TEST_F(RoomPagesTest, HoldingTheButtonUpgradesUntilTheRankStopsItAndTheTipLeadsToTheRank) {
    // Enough cash that the rank, and not the price, is what stops the upgrades.
    Account().SetCurrLevelCash(100'000);
    Open(kFirstCell);
    // One press held for four seconds has to buy several levels by itself.
    game.Hold("Tutorial_UpgradeButton", 4);
    EXPECT_GT(BedOf(kFirstCell).Level(), 3);
    EXPECT_FALSE(BedOf(kFirstCell).MeetUnlockCost().meetOfficerLevel);
    EXPECT_TRUE(game.Shows("Your rank is too low"));
    EXPECT_FALSE(game.Shows("Comfort"));
    Tap("goToTipButton");
    EXPECT_TRUE(game.IsOpen("OfficerPage"));
}

TEST_F(RoomPagesTest, TheDutyDoneNoticeMovesOffTheTipThatARefusedUpgradeRaises) {
    const auto rectOf = [](const Engine::SceneObject& object) {
        return object.GetComponent<Engine::RectTransform>()->ScreenRect();
    };
    // A failed ASSERT in here leaves only this lambda, not the test that calls it.
    const auto expectNothingHidden = [&] {
        const auto notice = UIManager::Instance()->GetPage(UIPageID::QuestFinishPanel);
        ASSERT_TRUE(notice);
        const Engine::Rect toast = rectOf(*notice->Object().FindDescendant("InfoCanvasGroup"));
        ASSERT_TRUE(game.Shows("Your rank is too low"));
        for (const auto& text : Page()->Object().GetComponentsInChildren<Engine::Text>()) {
            // An empty text still has a rectangle but shows nothing that the notice could hide.
            if (!text->GetText().empty()) {
                EXPECT_TRUE(toast.Intersection(rectOf(text->Object())).IsEmpty()) << text->GetText();
            }
        }
    };
    Account().SetCurrLevelCash(100'000);
    BedOf(kFirstCell).UpgradeToLevel(5);
    Open(kFirstCell);
    // The notice first, and then the tip under it.
    UIManager::Instance()->OpenPage<QuestFinishPanel>(UIPageID::QuestFinishPanel)->SetData("Raise the Bunk to Lv. 6");
    // The taps go straight to the game, without the 0.4 s pause of the fixture's Tap, so that
    // little of the notice's time passes before the tip rises.
    game.Tap("Tutorial_UpgradeButton");
    game.Wait(0.2);
    game.Tap("Tutorial_UpgradeButton");
    game.Wait(0.2);
    ASSERT_FALSE(BedOf(kFirstCell).MeetUnlockCost().meetOfficerLevel);
    expectNothingHidden();

    // The tip first.
    game.Wait(3);
    // The tip is still up after the wait, which expectNothingHidden asserts again, so this time it
    // is the notice that arrives second.
    UIManager::Instance()->OpenPage<QuestFinishPanel>(UIPageID::QuestFinishPanel)->SetData("Raise the Bunk to Lv. 6");
    game.Wait(0.6);
    expectNothingHidden();
}

TEST_F(RoomPagesTest, TheWoodTipLeadsToTheStorehouseAndTheZoomComesBackAfterIt) {
    const float zoom = Zoom();
    Cheats::BuildEverything();
    Restart();
    // Puts the storehouse back to its beginnings after everything was built, so that the bed's
    // next upgrade lacks wood.
    for (const Ref<ItemInstance>& item : Room(kStorehouse).ItemInstanceList())
        item->UpgradeToLevel(item->IsArtifact() ? 0 : 1);
    BedOf(kFirstCell).UpgradeToLevel(1);
    // Even with no cash at all the page names the wood and makes no offer, since coins alone would
    // not pay for the upgrade.
    Account().SetCurrLevelCash(0);
    Open(kFirstCell);
    EXPECT_TRUE(game.Shows("Not enough wood"));
    EXPECT_FALSE(IsOffered());

    Account().SetCurrLevelCash(100'000);
    Account().SetGem(0);
    Tap("goToTipButton");
    EXPECT_EQ(Page()->Room()->Id(), kStorehouse);
    // The tip has to lead to an entry that can be bought at once, which the cash set above makes
    // possible.
    EXPECT_TRUE(Page()->EntryAt(Page()->SelectItemDataIndex())->Item->MeetUnlockCost());
    // Moving on to another room's page must not lose the zoom noted at the start; it comes back
    // when the last page closes.
    Tap("rightButton");
    EXPECT_NE(Page()->Room()->Id(), kStorehouse);
    Tap("closeButton");
    game.Wait(2);
    EXPECT_FLOAT_EQ(Zoom(), zoom);
}

TEST_F(RoomPagesTest, TheWoodTipWithoutAStorehouseJustGivesTheZoomBack) {
    const float zoom = Zoom();
    // Wiping the record leaves the tip with no storehouse to lead to.
    RoomInstanceManager::Current()->GetRoomRecord(kStorehouse) = {};
    Open(kFirstCell);
    // No wood is really missing here, so the tip is put up by hand. It may be hidden at this
    // point, hence the search through inactive objects.
    Page()->GetComponentInChildren<ConditionNotMetTips>(Engine::Search::IncludeInactive)->Replace(PropertyIcon::Wood);
    Tap("goToTipButton");
    game.Wait(2);
    EXPECT_TRUE(game.IsOpen("MainPage"));
    EXPECT_FLOAT_EQ(Zoom(), zoom);
}

TEST_F(RoomPagesTest, ADismissedOfferStaysAwayFromBothPagesForItsCooldown) {
    OpenLaundry(0);
    EXPECT_TRUE(IsOffered());
    EXPECT_FALSE(game.Shows("Not enough coins"));
    Tap("closeButton");

    // The offer was dismissed on the build page, and the upgrade page keeps to the same cooldown,
    // showing the plain tip in its place.
    Open(kFirstCell);
    EXPECT_FALSE(IsOffered());
    EXPECT_TRUE(game.Shows("Not enough coins"));
    game.Away(EconomyConfig::Instance().UnlockSubsidyCD);
    Open(kFirstCell);
    EXPECT_TRUE(IsOffered());
}

TEST_F(RoomPagesTest, SpendingTheLastCoinBringsNoOfferAndTooFewGemsDo) {
    Account().SetGem(0);
    // The cash is exactly the price, so building leaves 0. That alone must not bring the offer.
    OpenLaundry(Room(kLaundry).RoomInstanceInfo().UnlockCost);
    Tap("Tutorial_BuildButton");
    game.Wait(1.5);
    EXPECT_FALSE(IsOffered());

    // Without gems the building cannot be finished at once: the site stays as it is and the offer
    // comes up.
    Tap("costUnlockNowButton");
    game.Wait(1.5);
    EXPECT_EQ(Room(kLaundry).State(), RoomState::Unlocking);
    Account().AddAdTicket(1);
    Tap("subsidyOffer/skipAdButton");
    // The gems started at 0, so the balance is the subsidy and nothing else, and the one ticket
    // has been spent on it.
    EXPECT_EQ(Account().Gem(), EconomyConfig::Instance().UnlockSubsidyGold);
    EXPECT_EQ(Account().AdTicket(), 0);
}

TEST_F(RoomPagesTest, RewardsThatArriveAfterThePageHasClosedAreGranted) {
    Account().SetCurrLevelCash(0);
    Open(kSecondCell);
    StartVideo("subsidyOffer");
    Page()->Close();
    Tap("getVideoReward");
    // An ASSERT, because the second half of the test has to pay for this cell with the reward.
    ASSERT_GE(Cash(), Room(kSecondCell).RoomInstanceInfo().UnlockCost);
    EXPECT_TRUE(game.IsOpen("MainPage"));

    Open(kSecondCell);
    Account().AddAdTicket(1);
    Tap("Tutorial_UpgradeButton");
    Account().UseAdTicket(1);
    StartVideo("accelerateButton");
    // Again the page closes between the start of the video and its reward, which here has to take
    // away all the building time left.
    Page()->Close();
    Tap("getVideoReward");
    EXPECT_EQ(Room(kSecondCell).UnlockingTimeRemain(), 0);
}

TEST_F(RoomPagesTest, ABuildingSiteThrowsEachOfItsEffects) {
    OpenLaundry(10'000);
    Tap("Tutorial_BuildButton");
    const auto effects = Room(kLaundry).Art().ArtConstruction->GetComponentsInChildren<Engine::ParticleSystem>();
    EXPECT_EQ(effects.size(), 4u);
    // Each effect gets its own two seconds to throw a first particle, as they need not all do so
    // in the same frame.
    for (const auto& effect : effects)
        game.WaitUntil([&] { return !effect->Particles().empty(); }, effect->Object().Name(), 2);
}

TEST_F(RoomPagesTest, ARoomFinishedWithGemsIsSavedWithItsPrice) {
    Account().SetGem(1000);
    OpenLaundry(10'000);
    Tap("Tutorial_BuildButton");
    Tap("costUnlockNowButton");
    // The price is not fixed here: it is enough that something was paid, and that after the
    // restart both the lower balance and the finished room are there.
    const int gems = Account().Gem();
    EXPECT_LT(gems, 1000);
    Restart();
    EXPECT_EQ(Account().Gem(), gems);
    EXPECT_TRUE(Room(kLaundry).IsUnlocked());
}

TEST_F(RoomPagesTest, AVideoThatOutlastsTheConstructionIsNoError) {
    OpenLaundry(10'000);
    Tap("Tutorial_BuildButton");
    StartVideo("accelerateButton");
    // The building is done before the video is, so the reward arrives with no time left to shorten
    // and no page open.
    game.WaitUntil([this] { return !game.IsOpen("RoomBuildPage"); }, "the page to close by itself");
    Tap("getVideoReward");
    EXPECT_TRUE(Room(kLaundry).IsUnlocked());
}

TEST_F(RoomPagesTest, EveryEntryOfEveryRoomFitsItsCard) {
    game.EnterPrison(3);
    Cheats::BuildEverything();
    for (const Ref<RoomInstance>& room : RoomInstanceManager::Current()->RoomInstanceList()) {
        // Rooms without items and ignored cells are passed over, as the loop below needs an open
        // page with entries.
        if (room->ItemInstanceList().empty() || (room->Type() == PrisonRoomType::Cell && room->IsIgnore()))
            continue;
        room->OpenSelectedUi();
        game.Wait(0.2);
        // The loop ends at the first null entry. An entry without an item is one that builds a
        // cell and has no level to raise.
        for (int index = 0; const ItemUpgradeListData* entry = Page()->EntryAt(index); ++index) {
            if (entry->Item)
                entry->Item->UpgradeToLevel(entry->Item->MaxLevel() - 1);
            // Clicking after the level has changed makes the page show the new values before its
            // texts are measured.
            Page()->OnItemUpgradeCellClick(index);
            // Each text that does not fit is reported without stopping, so one run lists them all.
            for (const auto& text : Engine::Inspect::OverflowingTexts())
                ADD_FAILURE() << text.object->Name() << ": " << text.text;
        }
    }
}

} // namespace
} // namespace Gaolwick
