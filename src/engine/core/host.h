// What the engine needs of the device it runs on. A platform implements this; the game reaches it with `GetHost()`.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/math.h"

#include <string>
#include <vector>

namespace Engine {

class Host {
public:
    virtual ~Host() = default;

    /// Seconds on a clock that never goes back and that keeps running while the device sleeps.
    virtual double MonotonicSeconds() const = 0;
    /// The wall clock, which the player can set to anything.
    virtual DateTime LocalNow() const = 0;
    /// How far the wall clock is ahead of UTC.
    virtual TimeSpan UtcOffset() const = 0;

    /// The size of the picture, in pixels.
    virtual Vec2 ScreenSize() const = 0;

    /// The folder of the asset package.
    virtual std::string AssetFolder() const = 0;
    /// The folder for the player's progress. It may not exist yet.
    virtual std::string DataFolder() const = 0;
    /// The folder for the preferences. It may not exist yet.
    virtual std::string ConfigFolder() const = 0;

    /// The device's language as a tag such as "en-US" or "zh-CN".
    virtual std::string Language() const = 0;
    virtual void OpenLink(const std::string& url) = 0;
    /// `strength` is 0..1. Does nothing on a device without haptics.
    virtual void Vibrate(float strength, float seconds) = 0;
};

/// The file of the data folder that a running game holds locked (`FolderLock`), so that no second game shares the
/// folder.
inline constexpr const char* kDataFolderLock = "running.lock";

/// The host of the running engine.
Host& GetHost();

/// A device that exists only in memory, with clocks that move when they are told to. For tests and tools.
class HeadlessHost : public Host {
public:
    double seconds = 0;
    DateTime now = DateTime::From(2030, 1, 1, 9);
    Vec2 screenSize{720, 1280};
    std::string assetFolder;
    std::string dataFolder;
    std::string language = "en-US";
    std::vector<std::string> openedLinks;
    int vibrations = 0;

    /// Moves both clocks.
    void Advance(double bySeconds) {
        seconds += bySeconds;
        now = now.AddSeconds(bySeconds);
    }

    double MonotonicSeconds() const override { return seconds; }
    DateTime LocalNow() const override { return now; }
    TimeSpan UtcOffset() const override { return {}; }
    Vec2 ScreenSize() const override { return screenSize; }
    std::string AssetFolder() const override { return assetFolder; }
    std::string DataFolder() const override { return dataFolder; }
    std::string ConfigFolder() const override { return dataFolder; }
    std::string Language() const override { return language; }
    void OpenLink(const std::string& url) override { openedLinks.push_back(url); }
    void Vibrate(float, float) override { ++vibrations; }
};

} // namespace Engine
