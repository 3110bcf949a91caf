// The engine's log. Lines go to standard error unless a `Log::Capture` is in force. Main thread only.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine::Log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);
/// Lines below `level` still reach the log's readers and captures, but are printed only by a capture that echoes them.
/// Every line is printed until a run says otherwise, and a new run starts afresh.
void PrintFrom(Level level);
inline void Info(std::string_view text) {
    Write(Level::Info, text);
}
inline void Warning(std::string_view text) {
    Write(Level::Warning, text);
}
inline void Error(std::string_view text) {
    Write(Level::Error, text);
}

/// Keeps the warnings and errors logged while it lives, and drops the rest. Captures nest; the newest one receives.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    /// Also prints the lines of this level and above, as they come.
    void EchoFrom(Level level) { _echoFrom = static_cast<int>(level); }

    int Count(Level level) const;
    /// Hands over the texts of one level and forgets them.
    std::vector<std::string> Take(Level level);

private:
    friend void Write(Level, std::string_view);
    Capture* _outer;
    int _echoFrom = static_cast<int>(Level::Error) + 1;
    std::vector<Line> _lines;
};

} // namespace Engine::Log
