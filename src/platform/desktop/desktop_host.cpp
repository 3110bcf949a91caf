/*
 * Answers the engine's questions about the desktop: the time, the screen size, the folders and the
 * language, and passes links and vibration on to SDL. The screen size is a stored copy that
 * changes only when ReadScreenSize is called, while clocks, folders and language are worked out on
 * each request. The haptic device is opened once, in the constructor, and may stay null.
 */
#include "platform/desktop/desktop_host.h"

#include "engine/core/folders.h"
#include "engine/core/log.h"
#include "platform/gl/gl_window.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>

namespace Platform {
namespace {

timespec ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return time;
}

/// The game's folder under an XDG base folder. The convention is to ignore a variable that is not an absolute path.
std::string XdgFolder(const char* variable, const char* underHome) {
    // With XDG_DATA_HOME set to /data this gives /data/gaolwick. When it is unset or relative, the
    // folder is under HOME, or under the working directory if HOME is missing too.
    if (const char* base = std::getenv(variable); base && base[0] == '/')
        return std::string(base) + "/gaolwick";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + '/' + underHome + "/gaolwick";
}

} // namespace

DesktopHost::DesktopHost(const GlWindow& window, std::string userFolder)
    : _window(window), _userFolder(std::move(userFolder)) {
    // Gives the size a value before the first frame asks for it.
    ReadScreenSize();
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) == 0 && SDL_NumHaptics() > 0)
        _haptic = SDL_HapticOpen(0);
    if (_haptic)
        SDL_HapticRumbleInit(_haptic);
}

DesktopHost::~DesktopHost() {
    if (_haptic)
        SDL_HapticClose(_haptic);
    SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

double DesktopHost::MonotonicSeconds() const {
    // Unlike the plain monotonic clock, this one counts the time that the machine sleeps.
    const timespec time = ReadClock(CLOCK_BOOTTIME);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

Engine::DateTime DesktopHost::LocalNow() const {
    const timespec time = ReadClock(CLOCK_REALTIME);
    // A tick is 100 nanoseconds, so half a second, 500,000,000 ns, adds 5,000,000 ticks.
    const Engine::TimeSpan sinceEpoch{time.tv_sec * Engine::TimeSpan::kTicksPerSecond + time.tv_nsec / 100};
    return Engine::DateTime::UnixEpoch() + sinceEpoch + UtcOffset();
}

Engine::TimeSpan DesktopHost::UtcOffset() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC and includes daylight saving: one hour ahead is 3600.
    return {local.tm_gmtoff * Engine::TimeSpan::kTicksPerSecond};
}

void DesktopHost::ReadScreenSize() {
    // At least one pixel each way, so that a window reported as 0 wide or high cannot lead to a
    // division by zero.
    _screenSize = glm::max(Engine::Vec2(_window.PixelWidth(), _window.PixelHeight()), Engine::Vec2(1));
}

std::string DesktopHost::AssetFolder() const {
    return Engine::BundledAssetFolder();
}

// Static, because the app locks this folder before a host exists.
std::string DesktopHost::DataFolderOf(const std::string& userFolder) {
    return userFolder.empty() ? XdgFolder("XDG_DATA_HOME", ".local/share") : userFolder;
}

std::string DesktopHost::DataFolder() const {
    return DataFolderOf(_userFolder);
}

std::string DesktopHost::ConfigFolder() const {
    return _userFolder.empty() ? XdgFolder("XDG_CONFIG_HOME", ".config") : _userFolder;
}

std::string DesktopHost::Language() const {
    std::string tag = "en";
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // Only the first, most preferred entry is used. SDL ends the list with an entry without a
        // language, so an empty list leaves "en". A country is appended when there is one: "pt"
        // and "BR" give "pt-BR".
        if (locales->language)
            tag = locales->language + (locales->country ? '-' + std::string(locales->country) : "");
        SDL_free(locales);
    }
    return tag;
}

void DesktopHost::OpenLink(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Engine::Log::Warning("Cannot open " + url + ": " + SDL_GetError());
}

void DesktopHost::Vibrate(float strength, float seconds) {
    // SDL takes milliseconds: 0.25 seconds becomes 250.
    if (_haptic)
        SDL_HapticRumblePlay(_haptic, strength, static_cast<Uint32>(seconds * 1000));
}

} // namespace Platform
