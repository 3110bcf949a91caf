/*
 * Drives the debug console by tapping its on-screen controls and checks the log it gathers, the
 * commands it runs and the pages it draws. The first fixture supplies its own build config and
 * starts GMManager directly, so a test can choose whether debugging is on and can predict what the
 * log holds. The second runs the whole game and checks that commands reach the managers behind
 * them. In both, a tap is followed by a short wait, so that the next check sees the console after
 * it has had frames in which to respond.
 */
#include "dev/touch_driver.h"
#include "engine/assets/assets.h"
#include "engine/core/check.h"
#include "engine/core/error.h"
#include "engine/scene/scenes.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/debug/debug_console.h"
#include "game/debug/debug_gui.h"
#include "game/debug/debug_registry.h"
#include "game/debug/gm_manager.h"
#include "game/features/festival/cai_shen.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/build_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/game_test.h"
#include "game/root/cheats.h"

using namespace Gaolwick;

namespace {

class Console : public testing::Test {
protected:
    // The config has to be in place before GMManager::Init, because its Debug flag decides whether
    // a console comes to exist. Without one the search gives an empty reference, which the release
    // test reads as false.
    Engine::Ref<DebugConsole> Begin(bool isDebug) {
        Engine::Assets::Provide("config/BuildConfig.json", Engine::Json().Set("Debug", isDebug).Dump());
        GMManager::Init();
        screen.Wait(1.1);
        return Engine::Scenes::FindComponent<DebugConsole>();
    }
    void Tap(std::string_view name) {
        screen.Tap(name);
        screen.Wait(0.1);
    }

    Dev::TouchDriver screen;
};

TEST_F(Console, AReleaseBuildHasNone) {
    EXPECT_FALSE(Begin(false));
}

TEST_F(Console, ItListsFiltersAndClearsTheNewestLinesOfTheLog) {
    const DebugLog& log = Begin(true)->Log();
    EXPECT_TRUE(screen.Shows("FPS: 60.0"));
    Engine::Log::Warning("the gate creaks");
    Tap("gmButton");
    Tap("Console");
    EXPECT_TRUE(screen.Shows("] the gate creaks"));
    // The count is part of the label being tapped, so this also proves that exactly one warning
    // was counted. The tap filters warnings out of the list.
    Tap("Warning [1]");
    EXPECT_FALSE(screen.Shows("the gate creaks"));

    for (int i = 0; i < DebugLog::kMaxLogCount; ++i)
        Engine::Log::Info("line " + std::to_string(i));
    EXPECT_EQ(log.Entries().front().message, "line 0");
    Tap("Clear");
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(log.Count(DebugLog::Warning), 0);

    Tap("gmButton");
    EXPECT_FALSE(screen.Shows("DEBUGGER"));
    Tap("gmButton");
    EXPECT_TRUE(screen.Shows("显示/隐藏FPS"));
    EXPECT_EQ(screen.TakeErrors(), "");
}

TEST_F(Console, AFailedCheckCountsAsFatalAndItAndACaughtExceptionKeepTheirCalls) {
    const DebugLog& log = Begin(true)->Log();
    // Guarded catches the exception and logs it, and a failed Check logs too instead of ending the
    // test. Errors therefore count 2, the exception and the plain error, while the check alone
    // counts as Fatal.
    Engine::Guarded("the roll call", [] { throw Engine::Error("a prisoner is missing"); });
    Engine::Check(false, "two prisoners share a bunk");
    Engine::Log::Error("the gate is open");
    Tap("gmButton");
    Tap("Console");
    EXPECT_TRUE(screen.Shows("Error [2]"));
    EXPECT_TRUE(screen.Shows("Fatal [1]"));
    ASSERT_EQ(log.Entries().size(), 3u);
    // A line break in the trace shows that calls were kept with the entry. The plain error has
    // none.
    for (const auto& [entry, hasCalls] :
         {std::pair{&log.Entries()[0], true}, {&log.Entries()[1], true}, {&log.Entries()[2], false}})
        EXPECT_EQ(entry->stackTrace.find('\n') != std::string::npos, hasCalls) << entry->message;
    EXPECT_EQ(log.Entries()[1].type, DebugLog::Fatal);
    screen.TakeErrors();
}

class ConsoleInPrison : public GameTest {
protected:
    void SetUp() override {
        // The skip comes before GameTest::SetUp, and GTEST_SKIP returns at once, so a build
        // without the console does not start the game for nothing.
        if (!BuildConfig::Instance().Debug)
            GTEST_SKIP() << "Only debug builds start with the console";
        GameTest::SetUp();
    }

    // Finds a control by name under the console's canvas, scrolls it into view if it sits in a
    // scroll view, and lets a frame pass before its centre is read, since scrolling moves it. A
    // failed assertion leaves this helper but not the test that called it.
    void Tap(std::string_view name) {
        const auto control = Engine::Scenes::FindObject("GMCanvas")->FindDescendant(name);
        ASSERT_TRUE(control) << name;
        if (const auto view = control->GetComponentInParent<Engine::ScrollView>())
            view->ScrollIntoView(*control->GetComponent<Engine::RectTransform>());
        game.Frame();
        game.TapAt(control->GetComponent<Engine::RectTransform>()->ScreenCenter());
        game.Wait(0.1);
    }
};

TEST_F(ConsoleInPrison, CommandsTakeTypedNumbersAndTheSwitchStopsTheClock) {
    for (const char* control : {"gmButton", "1", "4", "完成", "官职升级到"})
        Tap(control);
    EXPECT_EQ(AccountManager::Instance()->OfficerLevel(), 4);

    Tap("经营");
    Tap("AI模拟");
    // The two readings are compared for exact equality, since a stopped clock must not move at
    // all. After the second tap of the switch, the helper's own wait is long enough for the time
    // to grow.
    const double stoppedAt = SimGameTimer::Instance()->PlayedTime();
    game.Wait(1);
    EXPECT_EQ(SimGameTimer::Instance()->PlayedTime(), stoppedAt);
    Tap("AI模拟");
    EXPECT_GT(SimGameTimer::Instance()->PlayedTime(), stoppedAt);
}

TEST_F(ConsoleInPrison, TheCourtsFieldsSayTheyHoldNoIdAndEnterNothingUntilOneIsTyped) {
    Tap("gmButton");
    Tap("判案");
    EXPECT_TRUE(game.Shows("无数据"));
    Tap("进入");
    game.Wait(1);
    EXPECT_FALSE(TrialManager::Instance()->IsMiniGameProcessing());
    EXPECT_EQ(game.TakeErrors(), "");
}

TEST_F(ConsoleInPrison, TheFortuneGodsEnvelopeWaitsForAPrisonThatHasHim) {
    // The New Year event is closed, so no prison has the fortune god.
    ASSERT_FALSE(CaiShenManager::Current());
    for (const char* control : {"gmButton", "Instruct", "新年红包 +1"})
        Tap(control);
    EXPECT_EQ(NewYearActivityManager::Instance()->RedEnvelopeAmount(), 0);
    EXPECT_EQ(game.TakeErrors(), "");
}

TEST_F(ConsoleInPrison, EveryPageDrawsInABusyPrisonAndAfterAMove) {
    Cheats::BuildEverything();
    Cheats::HireEveryone();
    game.Wait(30);
    Tap("gmButton");
    for (const char* command : {"一键完成当前任务组任务", "立刻尝试执行一个随机事件", "立刻强制执行一个特定事件(ID)"})
        Tap(command);
    // The console is not opened again after the move, so its pages must also draw for a prison
    // entered while it was open.
    for (const int prison : {1, 2}) {
        game.EnterPrison(prison);
        for (const char* tab : {"Console", "System", "Screen", "Quality", "Environment", "Instruct"})
            Tap(tab);
        // The categories come from the registry, so a newly registered one is covered without a
        // change here. Errors are taken after each category so that a failure names its page;
        // those of the fixed tabs above surface with the first category.
        for (const auto& [category, drawers] : DebugRegistry::Get().categories) {
            Tap(category);
            EXPECT_EQ(game.TakeErrors(), "") << category;
        }
    }
}

} // namespace
