// The order in which the framework's services start. The loading screen runs it; whatever fails throws.
#pragma once

namespace Gaolwick::QuillbaseManager {

/// Performance settings, language, audio, the debug console and haptics.
void PreInit();
/// The platform services.
void PostInit();
/// The data tables, which take longer than the rest together. The loading screen needs none of them, so it is shown
/// before they are read.
void LoadTables();
bool IsInitialized();

/// Where a publisher's consent check would run, before purchases and videos start.
void CheckUMP();

} // namespace Gaolwick::QuillbaseManager
