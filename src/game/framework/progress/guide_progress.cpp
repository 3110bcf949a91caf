/*
 * Forwards each question to a function pointer in one set of answers held in the run's state.
 * Yes-or-no questions have a default for a missing pointer, while the numeric ones go through Ask,
 * which throws instead.
 */
#include "game/framework/progress/guide_progress.h"

#include "engine/core/run_state.h"

#include <stdexcept>
#include <string>

namespace Gaolwick::Progress {

namespace {

Answers& Registered() {
    return Engine::RunState<Answers>();
}

template <class Result>
Result Ask(Result (*answer)(), const char* question) {
    if (!answer)
        throw std::logic_error(std::string("Nothing answers ") + question + ": the tutorial has not started");
    return answer();
}

} // namespace

void Answer(const Answers& answers) {
    // Replaces the whole set, so a pointer left null in the new one falls back to its default even
    // if it was registered before.
    Registered() = answers;
}

bool HasSeen(GuideId guide) {
    const auto answer = Registered().hasSeen;
    // A missing answer means seen, the opposite of the default in the questions about running
    // guides.
    return !answer || answer(guide);
}

bool IsLeading(GuideId guide) {
    const auto answer = Registered().isLeading;
    return answer && answer(guide);
}

bool IsAnyGuideRunning() {
    const auto answer = Registered().isAnyLeading;
    return answer && answer();
}

bool IsHeldForGuide() {
    const auto answer = Registered().isHeld;
    return answer && answer();
}

bool IsPlayerHeldByGuide() {
    const auto answer = Registered().isHoldingPlayer;
    return answer && answer();
}

bool MayPrisonersArrive() {
    const auto answer = Registered().isPastCarriageWait;
    // With nothing registered HasSeenOpening is already true, so prisoners may arrive and the
    // second pointer is not called.
    return HasSeenOpening() || (answer && answer());
}

float SecondPrisonerDelay() {
    return Ask(Registered().secondPrisonerDelay, "the delay of the second prisoner");
}

int DispatchOpensAtRank() {
    return Ask(Registered().dispatchOpensAtRank, "the rank at which dispatch opens");
}

int DispatchShowsAtRank() {
    return Ask(Registered().dispatchShowsAtRank, "the rank at which dispatch shows");
}

int GuidedDrawJailer() {
    return Ask(Registered().guidedDrawJailer, "the jailer of the guided draw");
}

} // namespace Gaolwick::Progress
