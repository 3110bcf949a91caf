// One run of the engine. While a `Runtime` lives, the rest of the engine can be used; when it dies, the game is told to
// quit, the scenes are taken down and every `RunState` goes. There is at most one at a time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {

class Host;

class Runtime {
public:
    Runtime(Host& host, std::uint64_t seed);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Reads the host's clocks and runs every phase once. What the game throws is logged, not passed on.
    void RunFrame();

    /// Tells the game that the app has gone to the background or come back. The platform runs no frames in between.
    void SetPaused(bool isPaused);
    bool IsPaused() const { return _isPaused; }

    /// True once the game has called `RequestQuit` or `Fail`.
    bool WantsToQuit() const;
    /// The reason that the game gave to `Fail`.
    const std::optional<std::string>& Failure() const;

private:
    Host& _host;
    bool _isPaused = false;
};

} // namespace Engine
