#include "engine/core/log.h"

#include "engine/core/error.h"
#include "engine/core/log_event.h"
#include "engine/core/run_state.h"

#include <algorithm>
#include <cstdio>

namespace Engine {
namespace Log {
namespace {

Capture* activeCapture = nullptr;

struct Readers {
    Event<Level, std::string_view> lineWritten;
};

struct Printing {
    Level from = Level::Info;
};

bool IsPrinted(Level level) {
    const Printing* printing = ExistingRunState<Printing>();
    return !printing || level >= printing->from;
}

void Print(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

} // namespace

Event<Level, std::string_view>& LineWritten() {
    return RunState<Readers>().lineWritten;
}

void Write(Level level, std::string_view text) {
    if (const Readers* readers = ExistingRunState<Readers>())
        readers->lineWritten(level, text);
    // A capture that echoes was asked for its lines, whatever the run prints.
    if (activeCapture ? static_cast<int>(level) >= activeCapture->_echoFrom : IsPrinted(level))
        Print(level, text);
    if (activeCapture && level != Level::Info)
        activeCapture->_lines.push_back({level, std::string(text)});
}

void PrintFrom(Level level) {
    RunState<Printing>().from = level;
}

Capture::Capture() : _outer(activeCapture) {
    activeCapture = this;
}

Capture::~Capture() {
    // Captures need not end in the order in which they began.
    Capture** link = &activeCapture;
    while (*link != this)
        link = &(*link)->_outer;
    *link = _outer;
}

int Capture::Count(Level level) const {
    return static_cast<int>(std::ranges::count(_lines, level, &Line::level));
}

std::vector<std::string> Capture::Take(Level level) {
    std::vector<std::string> texts;
    for (const Line& line : _lines)
        if (line.level == level)
            texts.push_back(line.text);
    std::erase_if(_lines, [level](const Line& line) { return line.level == level; });
    return texts;
}

} // namespace Log

void LogCurrentException(std::string_view context) {
    std::string text(context);
    try {
        throw;
    } catch (const std::exception& error) {
        Log::Error(text + ": " + error.what());
    } catch (...) {
        Log::Error(text + ": unknown exception");
    }
}

} // namespace Engine
