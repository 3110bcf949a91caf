// The New Year event, forced open: a quest's charm is claimed, the wheel is spun, and the fortune god's red envelope is
// opened, by touches. The prison's work that the quests count is reported as the prison reports it.
#include "dev/script.h"
#include "engine/core/format.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/inspect.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/pages/new_year_pages.h"
#include "game/config/table_manager.h"
#include "game/features/festival/cai_shen.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"
#include "game/prison/actors/citizen_controller.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

NewYearActivityManager& Festival() {
    return *NewYearActivityManager::Instance();
}

class FestivalJourney : public GameTest {
protected:
    FestivalJourney() : GameTest(Options()) {}
    static Dev::DriverOptions Options() {
        Dev::DriverOptions options;
        options.festivalOpen = true;
        return options;
    }
    /// What the prison reports of the work that a quest asks for.
    static void DoTheWork(NewYearQuestType type) {
        switch (type) {
        case NewYearQuestType::UpdateFacility:
            Messages::OnItemUpgrade.Broadcast({});
            break;
        case NewYearQuestType::ReleasePrisoner:
            Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
            break;
        case NewYearQuestType::CompleteTrial:
            Messages::OnTrialCaseClose.Broadcast();
            break;
        default:
            Festival().UpdateQuestProgress(type);
        }
    }
};

TEST_F(FestivalJourney, ACharmIsClaimedTheWheelSpinsAndTheFortuneGodsEnvelopeOpens) {
    game.Until("MainPage");
    ASSERT_TRUE(game.Locate("newYearSlotButton"));
    EXPECT_TRUE(Engine::Scenes::FindObject("ChunJie")) << "The festival's layer hangs over the prison";

    // The first quest is done and claimed from its row.
    const NewYearQuestModel quest = Festival().QuestList().at(0);
    for (int i = 0; i < quest.Info->QuestValue; ++i)
        DoTheWork(quest.Info->QuestType);
    game.Wait(0.3);
    EXPECT_TRUE(game.Locate("newYearSlotRedPoint"));
    game.Tap("newYearSlotButton");
    game.Until("NewYearSlotPage");
    game.Tap("Quest1");
    game.Wait(1);
    EXPECT_EQ(Festival().FuAmount(quest.Info->Fu - 1), 1);

    // Without five charms a video buys the spin; the wheel turns and stops on its prize.
    const int gems = AccountManager::Instance()->Gem();
    const int cash = AccountManager::Instance()->CurrLevelCash();
    game.Tap("slotBtn");
    game.Wait(0.4);
    game.Tap("getVideoReward");
    game.WaitUntil(
        [] { return !UIManager::Instance()->GetPage<NewYearSlotPage>(UIPageID::NewYearSlotPage)->IsSloting(); },
        "the wheel to stop", 15);
    game.Wait(1);
    EXPECT_EQ(Festival().AdRemain(), 2);
    EXPECT_EQ(game.Record()["rewardPassed"].Items().size(), 1u);
    // The prize that was won is paid: cash and gems are counted once they have flown.
    const int won = static_cast<int>(game.Record()["rewardPassed"].Items().at(0).AsNumber());
    const NewYearSlotRewardInfo& prize = TableManager::TbNewYearSlotRewarde().GetById(won);
    if (prize.RewardType == NewYearRewardType::Gem) {
        EXPECT_EQ(AccountManager::Instance()->Gem(), gems + static_cast<int>(prize.RewardValue));
    } else if (prize.RewardType == NewYearRewardType::Coin) {
        EXPECT_GE(AccountManager::Instance()->CurrLevelCash(), cash + Festival().GetBigCash(won));
    }
    game.Tap("tipBtn");
    game.Until("NewYearSlotTipPage");
    game.Tap("closeBtn");
    game.Wait(0.5);
    game.Tap("closeBtn");
    game.Wait(0.5);

    // A minute with the fortune god brings a red envelope; its widget opens it.
    ASSERT_TRUE(CaiShenManager::Current());
    ASSERT_TRUE(CaiShenManager::Current()->CaiShen());
    game.WaitUntil([] { return CaiShenManager::RedEnvelopeAmount() > 0; }, "a red envelope", 90);
    // The camera is turned to him, wherever he walks.
    const Engine::Vec3 god = CaiShenManager::Current()->CaiShen()->Position();
    Dev::RunScript(game, Engine::Format("look {0} {1} 6", god.x, god.z), [](const std::string&) {});
    game.Wait(0.2);
    game.Tap("EnvelopeButton");
    game.Until("NewYearRedEnvelopePage");
    game.Tap("clickBtn");
    game.Wait(0.5);
    game.Tap("rewardBtn");
    game.Wait(0.5);
    EXPECT_EQ(Festival().RedEnvelopeAmount(), 0);
    EXPECT_FALSE(game.IsOpen("NewYearRedEnvelopePage"));

    // The charm is saved.
    const int charm = quest.Info->Fu - 1;
    Restart();
    EXPECT_EQ(Festival().FuAmount(charm), 1);
}

// The points of his walk stand at the rooms, and some of those stand off the walkable ground, where no path ends.
TEST_F(FestivalJourney, TheFortuneGodWalksOnFromAPointThatNoPathReaches) {
    game.Until("MainPage");
    const Engine::Ref<CitizenController> god = CaiShenManager::Current()->CaiShen();
    ASSERT_TRUE(god);
    const auto mesh = Engine::NavSurface::CurrentMesh();
    // Of the rooms' points, one off the ground and the one on it furthest from that.
    std::optional<Engine::Vec3> aside;
    std::vector<Engine::Vec3> onGround;
    for (const auto& room : RoomInstanceManager::Current()->RoomInstanceList()) {
        const Engine::Vec3 point = room->Object().Position();
        const std::optional<Engine::Vec3> ground = mesh->SamplePosition(point, Engine::NavMesh::kSnapDistance);
        if (ground && glm::distance(*ground, point) > 2)
            aside = point;
        else if (ground && glm::distance(*ground, point) < 0.1f)
            onGround.push_back(point);
    }
    ASSERT_TRUE(aside) << "A room of the first prison stands off the walkable ground";
    ASSERT_FALSE(onGround.empty());
    const Engine::Vec3 home = *std::ranges::max_element(
        onGround, {}, [&](const Engine::Vec3& point) { return glm::distance(point, *aside); });

    // His walk is cut down to the two.
    Engine::SceneObject& points = CaiShenManager::Current()->Object();
    std::vector<Engine::Ref<Engine::SceneObject>> walk;
    for (int i = 0; i < points.ChildCount(); ++i)
        walk.emplace_back(points.Child(i));
    for (const Engine::Ref<Engine::SceneObject>& point : walk)
        point->DestroyNow();
    for (const Engine::Vec3 at : {home, *aside})
        Engine::SceneObject::Create("NewYearPatrolPoint", points)
            ->AddComponent<NewYearPatrolPoint>()
            ->Object()
            .SetPosition(at);

    // He halts short of where the path ends, as near to the room as the ground goes, and walks on from there.
    const float reach = glm::distance(*mesh->SamplePosition(*aside, Engine::NavMesh::kSnapDistance), *aside) + 1;
    const auto isHome = [&] { return glm::distance(god->Position(), home) < 1; };
    game.WaitUntil(isHome, "him to walk to the other room", 120);
    game.WaitUntil([&] { return glm::distance(god->Position(), *aside) < reach; }, "him to come to the room", 120);
    game.WaitUntil(isHome, "him to walk on from the room", 120);
}

// A person drags the prison along by its ground, not by the widget over the fortune god, which takes the touch.
TEST_F(FestivalJourney, ARoomOutOfSightIsReachedPastTheFortuneGodStandingInTheMiddle) {
    game.Until("MainPage");
    const Engine::Ref<CitizenController> god = CaiShenManager::Current()->CaiShen();
    ASSERT_TRUE(god);
    god->Agent().isStopped = true;
    // The camera is aimed at the ground under his widget, so that it stands in the middle of the screen.
    const auto look = [this](Engine::Vec3 at) {
        Dev::RunScript(game, Engine::Format("look {0} {1} 6", at.x, at.z), [](const std::string&) {});
        game.Wait(0.2);
    };
    look(god->Position());
    const Engine::Ray ray = Engine::Camera::Main()->ScreenPointToRay(game.Require("EnvelopeButton"));
    look(ray.At(-ray.origin.y / ray.direction.y));
    ASSERT_EQ(Engine::Inspect::HitTest(game.Host().screenSize * 0.5f).object->Name(), "EnvelopeButton");

    // Of the rooms open at the start, the one furthest from him is out of sight.
    const auto distance = [&](int room) {
        return glm::distance(RoomInstanceManager::Current()->RoomInstanceMap().GetOr(room)->Object().Position(),
                             god->Position());
    };
    game.TapRoom(std::ranges::max(std::vector{210103, 210108, 210112, 210501}, {}, distance));
    game.Wait(0.5);
    EXPECT_TRUE(game.IsOpen("ItemUpgradePage") || game.IsOpen("RoomBuildPage")) << game.Ui().Dump();
}

} // namespace
} // namespace Gaolwick
