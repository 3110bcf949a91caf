// The console's copy of the newest lines of the log, and the tab that shows them.
#pragma once

#include "engine/core/log_event.h"
#include "engine/core/ref.h"

#include <array>
#include <deque>

namespace Gaolwick {

class DebugLog : public Engine::Referable {
public:
    static constexpr int kMaxLogCount = 200;

    /// Errors and caught exceptions are Error; a failed check is Fatal.
    enum Type { Info, Warning, Error, Fatal, TypeCount };

    struct LogData {
        std::string time;
        Type type;
        std::string message;
        /// Empty for a plain line.
        std::string stackTrace;
    };

    /// Begins to read along.
    DebugLog();

    const std::deque<LogData>& Entries() const { return _entries; }
    /// Since the last `Clear`, dropped lines included.
    int Count(Type type) const { return _counts[type]; }
    void Clear();

    void DrawFilters();
    void DrawList();
    /// The whole of the selected line, and the calls that led to it.
    void DrawSelection() const;

private:
    void Add(const Engine::Log::Entry& entry);

    std::deque<LogData> _entries;
    std::array<int, TypeCount> _counts{};
    std::array<bool, TypeCount> _isShown{true, true, true, true};
    int _selected = -1;
};

} // namespace Gaolwick
