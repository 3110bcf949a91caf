/*
 * Sends each log line first to the run's readers, then to standard error if it is to be printed,
 * and last to the newest `Capture` if it is a warning or an error. Exceptions and failed
 * assertions take the same path through `WriteEntry`, which leaves their origin and stack trace in
 * `nextCause` for `Write` to pick up. The captures form a list linked by `_outer`, with
 * `activeCapture` at its head.
 */
#include "engine/core/log.h"

#include "engine/core/check.h"
#include "engine/core/error.h"
#include "engine/core/log_event.h"
#include "engine/core/run_state.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>

#if __has_include(<execinfo.h>)
#include <cxxabi.h>
#include <execinfo.h>
#define ENGINE_HAS_BACKTRACE 1
#endif

namespace Engine {
namespace Log {
namespace {

Capture* activeCapture = nullptr;

struct Readers {
    Event<const Entry&> lineWritten;
};

struct Printing {
    Level from = Level::Info;
};

bool IsPrinted(Level level) {
    // Without this state no level has been set, and everything is printed.
    const Printing* printing = ExistingRunState<Printing>();
    return !printing || level >= printing->from;
}

void Print(Level level, std::string_view text) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // The view need not end in a zero, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

} // namespace

Event<const Entry&>& LineWritten() {
    return RunState<Readers>().lineWritten;
}

namespace {

#ifdef ENGINE_HAS_BACKTRACE
/// "binary(mangled+0x1f) [0x...]" with the name made readable, when the frame has one.
std::string Readable(const char* frame) {
    std::string text(frame);
    const std::size_t open = text.find('(');
    const std::size_t plus = text.find('+', open);
    // A frame such as `binary(+0x1f)` has no name to translate and is returned as it is.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1)
        return text;
    const std::string mangled = text.substr(open + 1, plus - open - 1);
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    // A name that does not demangle, such as `main`, also leaves the line unchanged.
    return status == 0 && name ? text.substr(0, open + 1) + name.get() + text.substr(plus) : text;
}
#endif

/// What the next `Write` tells its readers besides the level and the text.
struct Cause {
    Origin origin = Origin::Written;
    std::string_view stackTrace;
};
// Points to a local of `WriteEntry`, so it must be cleared before that returns; `Write` does so
// first thing.
const Cause* nextCause = nullptr;

void WriteEntry(Level level, std::string_view text, Origin origin, std::string_view stackTrace) {
    const Cause cause{origin, stackTrace};
    nextCause = &cause;
    Write(level, text);
}

} // namespace

std::string StackTrace(int skip) {
#ifdef ENGINE_HAS_BACKTRACE
    constexpr int kMostFrames = 48;
    void* frames[kMostFrames];
    const int count = backtrace(frames, kMostFrames);
    // The names lie in the same block as the array, so one `free` releases them all. Null, when
    // memory runs out, gives an empty trace.
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames, count), &std::free);
    std::string trace;
    // Frame 0 is this function itself; a `skip` of 1 also leaves out its caller.
    for (int i = 1 + skip; names && i < count; ++i)
        trace += Readable(names.get()[i]) + "\n";
    return trace;
#else
    static_cast<void>(skip);
    return {};
#endif
}

void Write(Level level, std::string_view text) {
    // Taken before the readers run, so that a line logged by a reader does not inherit this cause.
    const Cause cause = nextCause ? *std::exchange(nextCause, nullptr) : Cause{};
    if (const Readers* readers = ExistingRunState<Readers>())
        readers->lineWritten(Entry{level, text, cause.origin, cause.stackTrace});
    // A capture that echoes was asked for its lines, whatever the run prints.
    if (activeCapture ? static_cast<int>(level) >= activeCapture->_echoFrom : IsPrinted(level))
        Print(level, text);
    // Only the newest capture keeps the line; the outer ones never see it.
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
    // Lines of other levels stay, in their order.
    std::erase_if(_lines, [level](const Line& line) { return line.level == level; });
    return texts;
}

} // namespace Log

void LogCurrentException(std::string_view context) {
    std::string text(context);
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled;
        // otherwise `throw` ends the program.
        throw;
    } catch (const std::exception& error) {
        text += std::string(": ") + error.what();
    } catch (...) {
        text += ": unknown exception";
    }
    // The stack has been unwound by now: the trace shows who caught it, which names the hook or the task.
    Log::WriteEntry(Log::Level::Error, text, Log::Origin::Exception, Log::StackTrace(1));
}

void AssertionFailed(std::string_view text) {
    Log::WriteEntry(Log::Level::Error, text, Log::Origin::Assertion, Log::StackTrace(1));
}

} // namespace Engine
