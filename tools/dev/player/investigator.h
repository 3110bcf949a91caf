// How a player gets on in the investigations that have ways of their own: shove the bags, beat the robe, move the
// mirror over what it shows, turn the other one round. The clue hunt itself is left to whoever calls.
#pragma once

#include "dev/game_driver.h"

#include <string>

namespace Dev {

/// Makes the next touch that the running investigation's own way asks for. False when it asks for none just now: the
/// clues are then to be found by looking.
bool TouchCaseGame(GameDriver& game);

/// What the running investigation asks of the player: "Bags", "Robe", "Mirror", "SoulMirror", or "Search" for a plain
/// hunt for clues.
std::string InvestigationKind();

} // namespace Dev
