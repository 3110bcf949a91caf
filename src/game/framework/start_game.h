// The game's one entry point.
#pragma once

namespace Gaolwick {

/// Loads the boot scene into the running engine; everything else follows from its loading screen.
void StartGame();

} // namespace Gaolwick
