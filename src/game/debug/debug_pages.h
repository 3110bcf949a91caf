// The console's own pages, each a drawer.
#pragma once

namespace Gaolwick::DebugPages {

/// The commands that need a running prison and that no feature registers itself.
void DrawCommands();

void DrawSystem();
void DrawScreen();
void DrawQuality();
void DrawEnvironment();

} // namespace Gaolwick::DebugPages
