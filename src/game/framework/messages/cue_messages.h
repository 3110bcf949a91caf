// The moments of the game at which a guide may begin. Each room says when its moment comes; the tutorial listens, and
// the room knows nothing of the guides.
#pragma once

#include "engine/core/message.h"

#include <memory>
#include <optional>

namespace Engine {
class Routine;
} // namespace Engine

namespace Gaolwick {
class FightContext;
struct HoleState;
} // namespace Gaolwick

namespace Gaolwick::Messages {

// The hub.
inline constexpr Engine::Message<> OnMainPageSetUp{"OnMainPageSetUp"}; ///< Once, when the main page is first made.
inline constexpr Engine::Message<> OnOfficerPageOpening{"OnOfficerPageOpening"};
inline constexpr Engine::Message<> OnQuestPanelOpening{"OnQuestPanelOpening"};
/// A room's building or item page has opened.
inline constexpr Engine::Message<> OnRoomPageOpened{"OnRoomPageOpened"};

// The warden's rank.
/// The warden could rise in rank now: said whenever his progress moves while it holds, and at start-up.
inline constexpr Engine::Message<> OnRankRisePossible{"OnRankRisePossible"};
/// The warden has risen in rank, after everything else that follows from it.
inline constexpr Engine::Message<> OnRankRisen{"OnRankRisen"};
/// The way to the next prison may be shown from now on: the account asks for the poll that waits for the right
/// moment, and runs it on its own object. No answer leaves the slot empty.
inline constexpr Engine::Message<std::optional<Engine::Routine>&> OnSwitchMapPollWanted{"OnSwitchMapPollWanted"};

// Prisoners.
/// A prisoner's release has become pending.
inline constexpr Engine::Message<> OnReleasePending{"OnReleasePending"};
/// A fight's attacker has reached his victim.
inline constexpr Engine::Message<std::shared_ptr<FightContext>> OnFightersMet{"OnFightersMet"};

// The court: the day court sits and its guide has not been seen. The court asks for the poll that waits for the right
// moment, runs it on its own object and stops it when the court rises.
inline constexpr Engine::Message<std::optional<Engine::Routine>&> OnCourtGuidePollWanted{"OnCourtGuidePollWanted"};

// The games of official business.
inline constexpr Engine::Message<> OnSpotItOpening{"OnSpotItOpening"}; ///< Before the first picture is shown.
inline constexpr Engine::Message<> OnPlayCardsTurn{"OnPlayCardsTurn"}; ///< At the start of each of the player's turns.
/// A mole has come up in that hole.
inline constexpr Engine::Message<const HoleState&> OnMoleUp{"OnMoleUp"};
/// A game has been won (true), or lost and not played again (false).
inline constexpr Engine::Message<bool> OnMiniGameSettled{"OnMiniGameSettled"};

} // namespace Gaolwick::Messages
