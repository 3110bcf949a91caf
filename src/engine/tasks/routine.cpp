#include "engine/tasks/routine.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/time.h"

namespace Engine {
namespace {

// Sixty frames of a sixtieth of a second must end a one-second wait, whatever the rounding.
constexpr double kTimeSlack = 1e-5;

} // namespace

std::shared_ptr<Detail::Fiber> Routine::IntoFiber() && {
    if (!_promise)
        throw Error("This routine has been started already");
    return std::make_shared<Detail::Fiber>(*std::exchange(_promise, nullptr));
}

bool EndOfFrame::Begin(Detail::Fiber& fiber) {
    NextTime(Phase::EndOfFrame, Callback<>::Unowned([this, waiting = fiber.weak_from_this()] {
                 // Nothing else ends this wait, so it still exists as long as its task is running.
                 if (const auto alive = waiting.lock(); alive && alive->IsRunning()) {
                     _hasCome = true;
                     alive->Poll();
                 }
             }));
    return true;
}

bool Seconds::IsOver() {
    _remaining -= Time::Delta();
    return _remaining <= kTimeSlack;
}

bool RealSeconds::IsOver() {
    _remaining -= Time::UnscaledDelta();
    return _remaining <= kTimeSlack;
}

bool Stepper::Step() {
    // The step may reassign this stepper.
    const std::shared_ptr<Detail::Fiber> fiber = _fiber;
    if (!fiber)
        return false;
    fiber->Poll();
    fiber->ReportFailure();
    return fiber->IsRunning();
}

} // namespace Engine
