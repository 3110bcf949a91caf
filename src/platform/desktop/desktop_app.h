// Runs a game in a portrait window until it is closed.
#pragma once

#include <functional>
#include <string>

namespace Platform {

struct DesktopOptions {
    std::string title;
    /// Holds the saves and the preferences; empty for the user's usual folders.
    std::string userFolder;
    /// Called after each frame is shown; the app closes as if the window were closed once it returns false.
    std::function<bool()> afterPresent;
};

/// Opens the devices, starts the engine, calls `start` and runs frames. Returns the process's exit code. When the
/// devices or the game fail, it says why on standard error, and in a message box if the window was opened. While it
/// runs it holds the data folder locked; when another game holds it already, it says so in both ways and returns 1
/// at once.
int RunDesktopApp(const DesktopOptions& options, void (*start)());

} // namespace Platform
