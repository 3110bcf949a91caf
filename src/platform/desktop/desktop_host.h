// The real device: the system's clocks, the user's folders, the language, the browser and haptics.
#pragma once

#include "engine/core/host.h"

struct _SDL_Haptic;

namespace Platform {

class GlWindow;

class DesktopHost final : public Engine::Host {
public:
    /// With an empty `userFolder`, progress and preferences go where the XDG variables say.
    DesktopHost(const GlWindow& window, std::string userFolder);
    /// The folder of the progress for that `userFolder`, before any host exists.
    static std::string DataFolderOf(const std::string& userFolder);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    double MonotonicSeconds() const override;
    Engine::DateTime LocalNow() const override;
    Engine::TimeSpan UtcOffset() const override;
    Engine::Vec2 ScreenSize() const override { return _screenSize; }
    std::string AssetFolder() const override;
    std::string DataFolder() const override;
    std::string ConfigFolder() const override;
    std::string Language() const override;
    void OpenLink(const std::string& url) override;
    void Vibrate(float strength, float seconds) override;

    /// Takes the window's size, which then holds for a whole frame.
    void ReadScreenSize();

private:
    const GlWindow& _window;
    std::string _userFolder;
    Engine::Vec2 _screenSize{1};
    _SDL_Haptic* _haptic = nullptr;
};

} // namespace Platform
