// Services of the app as a whole: the request for a rating, the legal pages, and quitting.
#pragma once

namespace Gaolwick::AppManager {

/// After the three SDK managers.
void Init();

/// Asks for a rating as soon as the main page is on top. The request is saved, so it survives a restart.
void AppPop();
/// Queues the level-entry event that carries out a request left over from an earlier run.
void RegisterAutoPop_AppPop();
void HandleAppPop();

// Both open in the system's browser.
void ShowUserProtocol();
void ShowPrivacyPolicy();

void ExitGame();

} // namespace Gaolwick::AppManager
