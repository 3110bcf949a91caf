// What the rules of the game ask of the player's way through the guides, each a named question.
//
// The tutorial answers them: it registers its answers with `Answer` at start-up. Until then, and in a game without
// the tutorial, every guide counts as seen and none as running, so the game plays as for a player who knows it; the
// numbers of the guides' configuration have no answer then, and asking for one throws.
#pragma once

#include "game/framework/save/guide_id.h"

namespace Gaolwick::Progress {

/// The tutorial's answers. Each is a plain function, valid for the whole run.
struct Answers {
    bool (*hasSeen)(GuideId) = nullptr;
    bool (*isLeading)(GuideId) = nullptr;
    bool (*isAnyLeading)() = nullptr;
    /// The opening has come as far as the carriage's first arrival.
    bool (*isPastCarriageWait)() = nullptr;
    /// A guide holds the prison's simulation, or the whole game, still.
    bool (*isHeld)() = nullptr;
    /// A guide lies over the screen and takes every touch for itself.
    bool (*isHoldingPlayer)() = nullptr;
    float (*secondPrisonerDelay)() = nullptr;
    int (*dispatchOpensAtRank)() = nullptr;
    int (*dispatchShowsAtRank)() = nullptr;
    int (*guidedDrawJailer)() = nullptr;
};

/// Registers the answers for the rest of the run.
void Answer(const Answers& answers);

/// The guide has been completed (or the guides are off).
bool HasSeen(GuideId guide);
/// That guide runs now.
bool IsLeading(GuideId guide);

// Guides in general.
/// Some guide runs now.
bool IsAnyGuideRunning();
/// A guide holds the prison still: nobody walks, cooks or fights until it lets go.
bool IsHeldForGuide();
/// A guide takes every touch, so that the player can answer nothing else until it lets go.
bool IsPlayerHeldByGuide();

// The opening.
inline bool HasSeenComic() {
    return HasSeen(GuideId::Comic);
}
inline bool IsComicRunning() {
    return IsLeading(GuideId::Comic);
}
/// The first day's guide has ended: the prison runs on its own.
inline bool HasSeenOpening() {
    return HasSeen(GuideId::Simulation);
}
inline bool IsOpeningRunning() {
    return IsLeading(GuideId::Simulation);
}
/// The carriage may bring prisoners: the opening has ended, or has come to the carriage.
bool MayPrisonersArrive();
/// Seconds between the first and the second prisoner of a carriage while the opening runs.
float SecondPrisonerDelay();
/// Nothing of the opening stands between the player and the prison's own pop-ups: the comic and the first day are
/// behind him and no guide runs.
inline bool IsPastOpening() {
    return HasSeenComic() && HasSeenOpening() && !IsAnyGuideRunning();
}

// The court.
/// The warden has been shown the court.
inline bool HasSeenCourt() {
    return HasSeen(GuideId::Trial);
}

// Discipline.
/// The warden has been shown a prison event and its penalty.
inline bool HasSeenPrisonEvent() {
    return HasSeen(GuideId::PrisonEvent);
}
inline bool IsPrisonEventGuideRunning() {
    return IsLeading(GuideId::PrisonEvent);
}
inline bool IsPenaltyGuideRunning() {
    return IsLeading(GuideId::Penalty);
}

// The warden's rank and the prisons.
inline bool HasSeenRankRise() {
    return HasSeen(GuideId::OfficerLevelUp);
}
inline bool HasSeenSwitchMap() {
    return HasSeen(GuideId::SwitchMap);
}
inline bool IsSwitchMapGuideRunning() {
    return IsLeading(GuideId::SwitchMap);
}

// Features.
inline bool HasSeenQuests() {
    return HasSeen(GuideId::Task);
}
inline bool HasSeenRelease() {
    return HasSeen(GuideId::ReleasePrisoner);
}
inline bool IsReleaseGuideRunning() {
    return IsLeading(GuideId::ReleasePrisoner);
}
inline bool IsOfficialBusinessGuideRunning() {
    return IsLeading(GuideId::OfficialBusiness);
}
inline bool HasSeenSpotIt() {
    return HasSeen(GuideId::SpotIt);
}
inline bool IsSpotItGuideRunning() {
    return IsLeading(GuideId::SpotIt);
}

// Dispatch and the draw of jailers.
inline bool HasSeenDispatch() {
    return HasSeen(GuideId::HoldJailer);
}
inline bool IsDispatchGuideRunning() {
    return IsLeading(GuideId::HoldJailer);
}
/// The dispatch has been shown, or is being shown now.
inline bool IsDispatchIntroduced() {
    return HasSeenDispatch() || IsDispatchGuideRunning();
}
/// The warden's rank at which dispatch opens.
int DispatchOpensAtRank();
/// The rank from which the locked dispatch button shows.
int DispatchShowsAtRank();
/// The jailer that the dispatch guide's free draw gives.
int GuidedDrawJailer();

} // namespace Gaolwick::Progress
