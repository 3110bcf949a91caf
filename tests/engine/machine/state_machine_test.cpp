/*
 * Drives state machines by hand and checks the exact text that their callbacks leave in a shared
 * log. States write on entry, step and exit, and conditions write "?name" when they are polled, so
 * one string shows which callbacks ran, how often and in what order. A test typically links its
 * states, calls Init, which enters the start state, then calls OnLogic, Trigger or
 * RequestStateChange and compares the log.
 */
#include "engine/machine/state_machine.h"

#include <gtest/gtest.h>

#include <string>

namespace Engine {
namespace {

enum class Step { First, Second };

// Counts the requests that had to wait for an exit, which leave no trace in the log.
class CountingMachine : public StateMachine<> {
public:
    using StateMachine::StateMachine;
    int delays = 0;

private:
    void OnRequestStateChangeDelay() override { ++delays; }
};

/// Adds its states at its first entry, logging how often it was built.
class LateMachine : public StateMachine<> {
public:
    explicit LateMachine(std::string& log) : StateMachine(kNeedsExitTime), _log(log) {}

private:
    void Build() override {
        _log += "built";
        AddState("Start", {.onEnter = [this] { _log += "+Start"; }});
        AddState("End", {.onEnter = [this] { _log += "+End"; }});
        // Without a condition the transition holds at the first step after entry.
        AddTransition("Start", "End");
    }

    std::string& _log;
};

class StateMachineTest : public testing::Test {
protected:
    // A state that writes "+name" on entry, "name" in each step and "-name" on exit.
    StateCallbacks Logged(const std::string& name, bool needsExitTime = false) {
        // The callbacks outlive this call, so they copy the name, while the log is reached through
        // the fixture.
        return {.onEnter = [=, this] { log += "+" + name; },
                .onLogic = [=, this] { log += name; },
                .onExit = [=, this] { log += "-" + name; },
                .needsExitTime = needsExitTime};
    }
    // The text is written whatever the result, so a name that is absent from the log means the
    // transition was not polled at all.
    StateMachineBase::Condition Test(const std::string& name, bool result) {
        return [=, this] {
            log += "?" + name;
            return result;
        };
    }
    // Empties the log as it reads it, so an expectation covers only what happened since the
    // previous one.
    std::string Taken() { return std::exchange(log, {}); }

    // Declared ahead of the machine, because members are destroyed in reverse order and the
    // machine's callbacks write here.
    std::string log;
    CountingMachine root;
};

TEST_F(StateMachineTest, MisuseIsAnError) {
    EXPECT_THROW(root.Init(), std::logic_error);
    root.AddState("A");
    EXPECT_THROW(root.OnLogic(), std::logic_error);
    EXPECT_THROW(root.Trigger("Go"), std::logic_error);
    EXPECT_THROW(root.ActiveStateId(), std::logic_error);
    root.Init();
    // An unknown target is refused before the active state is left.
    EXPECT_THROW(root.RequestStateChange("Missing"), std::out_of_range);
    EXPECT_EQ(root.ActiveStateId(), "A");
}

TEST_F(StateMachineTest, AStepTriesAnyThenOwnTransitionsOnceEachAndRunsTheNewState) {
    for (const char* name : {"A", "B", "C"})
        root.AddState(name, Logged(name));
    root.AddTransitionFromAny("A", Test("active", true));
    root.AddTransitionFromAny("C", Test("no", false));
    root.AddTransitionFromAny("B", Test("any", true));
    root.AddTransitionFromAny("C", Test("late", true));
    root.AddTransition("A", "C", Test("left", true));
    root.AddTransition("B", "C", Test("own", true));
    root.AddTransition("C", "A", Test("next", true));
    root.Init();
    // "?active" is absent because that transition leads to the state already active. "?no" fails,
    // "?any" moves to B and ends the round of any-transitions, so "late" is skipped. B's own list
    // is then polled in the same step and moves to C, whose step runs. C's "next" has to wait for
    // another step.
    root.OnLogic();
    EXPECT_EQ(Taken(), "+A?no?any-A+B?own-B+CC");
}

TEST_F(StateMachineTest, TransitionsAddedWhileItRunsArePolledFromTheNextStep) {
    for (const char* name : {"A", "B", "C"})
        root.AddState(name, Logged(name));
    root.Init();
    root.OnLogic();
    root.AddTransition("A", "B", Test("own", true));
    root.OnLogic();
    root.AddTransitionFromAny("C", Test("any", true));
    root.OnLogic();
    // The any-transition leads to C, which is active by now, so this step polls nothing and only
    // adds the last "C".
    root.OnLogic();
    EXPECT_EQ(Taken(), "+AA?own-A+BB?any-B+CCC");
}

// The polled transitions lie together, so one that a condition links must not move the condition that is running.
TEST_F(StateMachineTest, AConditionCanLinkTransitionsToTheListThatIsBeingTested) {
    constexpr int kAdded = 64;
    for (const char* name : {"A", "B"})
        root.AddState(name, Logged(name));
    // Links 65 transitions to the list it is being polled from. They are tested in the same step:
    // 64 fail, then "last" leaves A, so this condition runs only once.
    root.AddTransition("A", "B", [this] {
        log += "?grow";
        for (int i = 0; i < kAdded; ++i)
            root.AddTransition("A", "B", Test("added", false));
        root.AddTransition("A", "B", Test("last", true));
        return false;
    });
    root.Init();
    root.OnLogic();
    std::string expected = "+A?grow";
    for (int i = 0; i < kAdded; ++i)
        expected += "?added";
    EXPECT_EQ(Taken(), expected + "?last-A+BB");
}

// A step reads the active state's list from a copy in the machine, which must follow the list wherever it grows.
TEST_F(StateMachineTest, TransitionsLinkedToTheActiveStateAreTestedWhereverTheyWereLinked) {
    for (const char* name : {"B", "C"})
        root.AddState(name, Logged(name));
    // Linked by the state's own entry, after the machine took its list.
    root.AddState("A", {.onEnter = [this] {
                      log += "+A";
                      for (int i = 0; i < 8; ++i)
                          root.AddTransition("A", "B", Test("entry", false));
                      root.AddTransition("A", "B", Test("entered", true));
                  }});
    // Linked while a condition runs.
    root.AddTransition("B", "C", [this] {
        root.AddTransition("B", "C", Test("later", true));
        return false;
    });
    // The first state added is the default start, which would be B here.
    root.SetStartState("A");
    root.Init();
    // The first step polls the nine transitions linked on entry and reaches B. The second runs B's
    // condition, which writes nothing, and then the "later" transition it has just linked. The
    // third only runs C.
    root.OnLogic();
    root.OnLogic();
    root.OnLogic();
    std::string expected = "+A";
    for (int i = 0; i < 8; ++i)
        expected += "?entry";
    EXPECT_EQ(Taken(), expected + "?entered+BB?later-B+CCC");
}

// A condition that changes the state itself goes on with the transitions of the state that was active, as they were.
TEST_F(StateMachineTest, AConditionThatChangesTheStateLeavesTheRestOfItsListToBeTested) {
    for (const char* name : {"A", "B", "C"})
        root.AddState(name, Logged(name));
    root.AddTransition("A", "B", [this] {
        log += "?jump";
        // The change happens at once, inside the condition, giving "-A+C". Polling then goes on
        // with "rest" from A's list, which leaves C for B. "?fromC" never shows, because C's list
        // is not the one being walked.
        root.RequestStateChange("C");
        return false;
    });
    root.AddTransition("A", "B", Test("rest", true));
    root.AddTransition("C", "A", Test("fromC", false));
    root.Init();
    root.OnLogic();
    EXPECT_EQ(Taken(), "+A?jump-A+C?rest-C+BB");
}

class FinishingState : public State {
public:
    explicit FinishingState(std::string& log) : _log(log) {}
    // The flag is cleared on entry, so a state entered again does not count as finished before its
    // next step.
    void OnEnter() override { SetFinished(false); }
    void OnLogic() override {
        _log += "s";
        SetFinished(true);
    }

private:
    std::string& _log;
};

// Watching the flag must be the same as a condition that reads it, in its turn among the others.
TEST_F(StateMachineTest, ATransitionWhenFinishedHoldsOnceTheActiveStateHasFinished) {
    root.Add<FinishingState>("A", log);
    root.AddState("B", Logged("B"));
    root.AddTransition("A", "B", Test("before", false));
    root.AddTransitionWhenFinished("A", "B");
    root.AddTransition("A", "B", Test("after", false));
    root.Init();
    // The first step finds the state unfinished and polls both neighbours before "s" sets the
    // flag. In the second, "before" fails, the finished transition holds, and "after" is not
    // reached.
    root.OnLogic();
    root.OnLogic();
    EXPECT_EQ(Taken(), "?before?afters?before+BB");
}

// A state whose transitions only watch it finish is passed over without reading them, until a condition joins them.
TEST_F(StateMachineTest, AConditionLinkedBesideTransitionsWhenFinishedIsTestedAtOnce) {
    root.Add<FinishingState>("A", log);
    root.AddState("B", Logged("B"));
    root.AddTransitionWhenFinished("A", "B");
    root.Init();
    // The machine is already running in A here, so the new condition has to change how the active
    // state is polled. In the second step the finished transition comes first in the list and wins
    // before "joined" is asked again.
    root.AddTransition("A", "B", Test("joined", false));
    root.OnLogic();
    root.OnLogic();
    EXPECT_EQ(Taken(), "?joineds+BB");
}

TEST_F(StateMachineTest, ExitTimeHoldsAChangeUntilTheInnermostStateLetsGo) {
    auto& nested = root.Add<StateMachine<Step>>("Nested", kNeedsExitTime);
    nested.AddState(Step::First, Logged("1", kNeedsExitTime));
    nested.AddState(Step::Second, Logged("2"));
    root.AddState("B", Logged("B"));
    root.AddState("C", Logged("C"));
    root.Init();

    // Both requests wait on the nested machine, and the later one replaces the earlier, so B is
    // never entered.
    root.RequestStateChange("B");
    root.RequestStateChange("C");
    nested.RequestStateChange(Step::Second);
    EXPECT_EQ(Taken(), "+1");
    EXPECT_EQ(root.delays, 2);
    // Releasing the inner state lets the nested change to Second go first. Second needs no exit
    // time, so the nested machine then lets go itself and the root's waiting change to C follows,
    // all within this call.
    nested.StateCanExit();
    EXPECT_EQ(Taken(), "-1+2-2+C");
    EXPECT_FALSE(nested.IsActive());

    // With a state that needs no exit time inside it, the nested machine lets go at once.
    root.RequestStateChange("Nested");
    nested.RequestStateChange(Step::Second, kForced);
    root.RequestStateChange("B");
    EXPECT_TRUE(root.IsIn("B"));
    EXPECT_EQ(root.delays, 2);
}

TEST_F(StateMachineTest, AForcedChangeOrAnExitDropsThePendingChange) {
    root.AddState("A", Logged("A", kNeedsExitTime));
    root.AddState("B", Logged("B"));
    root.Init();
    root.RequestStateChange("B");
    // Forcing a change to the active state leaves and enters it again, and discards the waiting
    // change to B. StateCanExit therefore finds nothing to carry out.
    root.RequestStateChange("A", kForced);
    root.StateCanExit();
    EXPECT_EQ(Taken(), "+A-A+A");

    root.RequestStateChange("B");
    root.OnExit();
    root.StateCanExit();
    // After OnExit even a forced request is ignored rather than reported as an error.
    root.RequestStateChange("B", kForced);
    EXPECT_EQ(Taken(), "-A");
    EXPECT_FALSE(root.IsActive());
}

TEST_F(StateMachineTest, ATriggerEndsAtTheFirstMachineThatTakesIt) {
    auto& nested = root.Add<StateMachine<Step>>("Nested");
    nested.AddState(Step::First);
    nested.AddState(Step::Second);
    nested.AddTriggerTransition("Go", Step::First, Step::Second);
    nested.AddTriggerTransition("Stop", Step::Second, Step::First, Test("inner", true));
    root.AddState("B");
    root.AddTriggerTransitionFromAny("Go", "Nested", Test("active", true));
    root.AddTriggerTransition("Stop", "Nested", "B", Test("own", true));
    root.AddTriggerTransitionFromAny("Stop", "B", Test("any", false));
    root.Init();

    root.OnLogic();
    root.Trigger("Unknown");
    EXPECT_EQ(nested.ActiveStateId(), Step::First);
    // The root's any-transition on "Go" leads to the nested machine that is already active, so it
    // is passed over without polling "active", and the trigger goes down to the nested machine.
    root.Trigger("Go");
    EXPECT_EQ(nested.ActiveStateId(), Step::Second);
    // The root is asked first: "any" fails, "own" holds and leaves for B. The nested machine's
    // "inner" is never polled.
    root.Trigger("Stop");
    EXPECT_TRUE(root.IsIn("B"));
    EXPECT_EQ(Taken(), "?any?own");
}

TEST_F(StateMachineTest, RequestsInsideEnterAndExitLeaveEveryStateExactlyOnce) {
    root.AddState("Start", {.onEnter = [&] { root.RequestStateChange("Nested"); }});
    auto& nested = root.Add<StateMachine<>>("Nested");
    nested.AddState("A", {.onExit = [&] {
                        log += "-A";
                        root.RequestStateChange("C", kForced);
                    }});
    nested.AddState("B", Logged("B"));
    root.AddState("C", Logged("C"));
    root.AddState("D", Logged("D"));

    // The parent takes the machine away in the middle of its change.
    root.Init();
    // Leaving A makes the root drop the nested machine before B is entered. A must not be left a
    // second time, and B must not be entered in a machine that is no longer active.
    nested.RequestStateChange("B");
    EXPECT_EQ(Taken(), "-A+C");
    EXPECT_FALSE(nested.IsActive());

    // A change that is under way wins over one that its exit asks for.
    root.RequestStateChange("Nested");
    // Here A's exit asks for C while the root is already on its way to D, and that request is lost
    // although it is forced.
    root.RequestStateChange("D");
    EXPECT_EQ(Taken(), "-C-A+D");
}

TEST_F(StateMachineTest, AStateCanReplaceItselfWhileItRunsAndKeepsItsTransitions) {
    // A string on the heap is freed with its owner, so reading it below depends on the replaced
    // callbacks living until they return.
    const std::string name = "a name too long to be stored inline";
    root.AddState("A", {.onLogic = [this, name] {
                      root.AddState("A", Logged("new"));
                      // The state being left is the old one, which has no exit callback, so "+new"
                      // comes without "-new" before it.
                      root.RequestStateChange("A");
                      log += name;
                  }});
    root.AddState("B", Logged("B"));
    root.AddTriggerTransition("Go", "A", "B");
    root.Init();
    root.OnLogic();
    root.Trigger("Go");
    EXPECT_EQ(Taken(), "+new" + name + "-new+B");
}

TEST_F(StateMachineTest, AMachineThatBuildsItsStatesLateDoesSoOnceAtItsFirstEntry) {
    auto& late = root.Add<LateMachine>("Late", log);
    root.AddState("Other", Logged("Other"));
    root.SetStartState("Other");
    root.Init();
    // Neither an error nor remembered: the machine has no states yet, and its entry below still
    // begins at Start.
    late.RequestStateChange("End");
    EXPECT_FALSE(late.IsActive() || late.IsIn("Start") || late.IsIn("End"));
    EXPECT_EQ(Taken(), "+Other");

    root.RequestStateChange("Late");
    EXPECT_EQ(Taken(), "-Otherbuilt+Start");
    root.OnLogic();
    EXPECT_TRUE(late.IsIn("End"));
    root.RequestStateChange("Other", kForced);
    // Entering again starts over at Start, and "built" does not appear a second time.
    root.RequestStateChange("Late", kForced);
    EXPECT_EQ(Taken(), "+End+Other-Other+Start");
}

} // namespace
} // namespace Engine
