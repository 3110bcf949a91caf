// The debug console's cheats. They act on the running prison, and the tools use them to set up a late game.
#pragma once

namespace Gaolwick::Cheats {

void AddCash(int amount);
void AddGems(int amount);
void AddExp(int amount);
/// Finishes every room and raises every item to its top level.
void BuildEverything();
/// Hires every kind of staff up to its maximum.
void HireEveryone();

/// Draws the cheats' buttons.
void RegisterGMHelper();

} // namespace Gaolwick::Cheats
