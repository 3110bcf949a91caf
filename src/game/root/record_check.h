// Keeps a save whose values make no sense away from the running game.
//
// A value that no build of the game writes marks the whole record as damaged, and an earlier save is used. A value that
// was right for other tables or another clock is no reason to lose progress, and is brought into range.
#pragma once

#include <optional>
#include <string>

namespace Gaolwick {

struct GameRecord;

namespace RecordCheck {

/// Names the first value that shows the record to be damaged.
std::optional<std::string> FindDamage(const GameRecord& record);

/// Fits an undamaged record to this build's tables and to the device's clock.
void Fit(GameRecord& record);

} // namespace RecordCheck
} // namespace Gaolwick
