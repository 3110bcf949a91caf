// The order in which the framework's services start. The loading screen runs it; whatever fails throws.
#pragma once

namespace Gaolwick::QuillbaseManager {

/// Performance settings, language, audio, tables, the debug console and haptics.
void PreInit();
/// The platform services.
void PostInit();
bool IsInitialized();

/// Where a publisher's consent check would run, before purchases and videos start.
void CheckUMP();

} // namespace Gaolwick::QuillbaseManager
