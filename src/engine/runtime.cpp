/*
 * Holds the one active run and takes it through its frames. The Runtime's constructor makes the
 * run, RunFrame walks the phases in the order of their enum, and the destructor takes everything
 * down in a fixed order. Functions that register work or ask to quit reach the run through
 * CurrentRun, which throws when there is none.
 */
#include "engine/runtime.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/host.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tasks/fiber.h"

#include <deque>

namespace Engine {
namespace {

// EndOfFrame has to stay the last phase: this count sizes the table of steps and bounds the frame
// loop.
constexpr std::size_t kPhaseCount = static_cast<std::size_t>(Phase::EndOfFrame) + 1;

struct Run {
    struct Steps {
        /// A deque, so that a step can add another without moving itself.
        std::deque<Callback<>> everyFrame;
        std::vector<Callback<>> nextTime;
    };

    Host& host;
    std::vector<void (*)()> stateDestructors{};
    std::array<Steps, kPhaseCount> phases{};
    Event<bool> pauseEvent{};
    bool wantsToQuit = false;
    bool isQuitting = false;
    std::optional<std::string> failure{};
};

std::unique_ptr<Run> activeRun;

Run& CurrentRun() {
    if (!activeRun)
        throw Error("The engine is not running");
    return *activeRun;
}

void RunPhase(Phase phase) {
    Run::Steps& steps = activeRun->phases[static_cast<std::size_t>(phase)];
    // The list is swapped out before it runs, so an action that defers another to this phase adds
    // to a fresh list, which waits for the phase's next turn.
    for (const Callback<>& action : std::exchange(steps.nextTime, {}))
        Guarded("A deferred action failed", action);

    if (phase == Phase::Update)
        Detail::World::Get().Update();
    else if (phase == Phase::Tasks)
        Detail::RunTasks();
    else if (phase == Phase::LateUpdate)
        Detail::World::Get().LateUpdate();

    // The size is read again on each pass, so a step added by another step of this phase still
    // runs in this frame. Steps that have turned empty are erased after the loop, which keeps the
    // indices steady.
    for (std::size_t i = 0; i < steps.everyFrame.size(); ++i)
        Guarded("A step of the frame failed", steps.everyFrame[i]);
    std::erase_if(steps.everyFrame, [](const Callback<>& step) { return !step; });
}

} // namespace

Runtime::Runtime(Host& host, std::uint64_t seed) : _host(host) {
    if (activeRun)
        throw Error("The engine is running already");
    activeRun = std::make_unique<Run>(host);
    RunState<Detail::FrameClock>().Start(host);
    Random::Seed(seed);
}

Runtime::~Runtime() {
    Run& run = *activeRun;
    // Set first, so that the hooks that run below already see IsQuitting return true.
    run.isQuitting = true;
    Detail::World::Get().NotifyQuit();
    Detail::StopAllTasks();
    Detail::World::Get().DestroyEverything();
    // Again, for tasks that were started while the scenes were coming down.
    Detail::StopAllTasks();
    run.phases = {};
    run.pauseEvent.Clear();
    // A destructor may make a state anew, which then goes in its turn.
    while (!run.stateDestructors.empty()) {
        // States go in the reverse of the order in which they were registered. The entry is copied
        // and popped before the call, because the call may push onto this same vector.
        const auto destroy = run.stateDestructors.back();
        run.stateDestructors.pop_back();
        destroy();
    }
    activeRun.reset();
}

void Runtime::RunFrame() {
    RunState<Detail::FrameClock>().BeginFrame(_host);
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase)
        RunPhase(static_cast<Phase>(phase));
    Detail::World::Get().FinishFrame();
}

void Runtime::SetPaused(bool isPaused) {
    if (std::exchange(_isPaused, isPaused) == isPaused)
        return;
    RunState<Detail::FrameClock>().ReadCalendar(_host);
    Guarded("A pause listener failed", [&] { activeRun->pauseEvent(isPaused); });
    Detail::World::Get().NotifyPause(isPaused);
}

bool Runtime::WantsToQuit() const {
    return activeRun->wantsToQuit;
}

const std::optional<std::string>& Runtime::Failure() const {
    return activeRun->failure;
}

void Detail::RequireRun() {
    CurrentRun();
}

void Detail::AtEndOfRun(void (*destroy)()) {
    CurrentRun().stateDestructors.push_back(destroy);
}

Host& GetHost() {
    return CurrentRun().host;
}

void EveryFrame(Phase phase, Callback<> step) {
    CurrentRun().phases[static_cast<std::size_t>(phase)].everyFrame.push_back(std::move(step));
}

void NextTime(Phase phase, Callback<> action) {
    CurrentRun().phases[static_cast<std::size_t>(phase)].nextTime.push_back(std::move(action));
}

Event<bool>& AppPauseEvent() {
    return CurrentRun().pauseEvent;
}

void RequestQuit() {
    CurrentRun().wantsToQuit = true;
}

void Fail(const std::string& reason) {
    Log::Error(reason);
    RequestQuit();
    // The first reason is kept, while later ones are just logged. RequestQuit has thrown by now if
    // there is no run, so the pointer can be used.
    if (!activeRun->failure)
        activeRun->failure = reason;
}

bool IsQuitting() {
    // Without a run the answer is also true, so this can be asked after the teardown, where
    // CurrentRun would throw.
    return !activeRun || activeRun->isQuitting;
}

} // namespace Engine
