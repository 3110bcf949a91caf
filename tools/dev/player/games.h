// How a player gets on in the three games of official business: he taps the diggers and never a jailer, taps every
// difference of the inspection, and draws to nine at cards. He takes what a won game pays and leaves a lost one,
// without a video.
#pragma once

#include "dev/game_driver.h"
#include "game/features/official_business/official_event_state.h"

#include <functional>
#include <optional>
#include <string>

namespace Dev {

/// The kind of the game that is being played; none outside official business.
std::optional<Gaolwick::OfficialEventType> RunningGame();

/// Plays the running game to its end and takes the way back to the prison. True when it was won. Throws when the game
/// does not end. Each tip about a kind of mole that the player follows is noted as "guideWhackMole".
bool PlayOfficialGame(GameDriver& game, const std::function<void(const std::string&)>& note);

} // namespace Dev
