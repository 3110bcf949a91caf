// The console's copy of the newest lines of the log, and the tab that shows them.
#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"

#include <array>
#include <deque>

namespace Gaolwick {

class DebugLog : public Engine::Referable {
public:
    static constexpr int kMaxLogCount = 200;

    /// The engine has no level for Fatal; the filter is there for a platform's failed assertions.
    enum Type { Info, Warning, Error, Fatal, TypeCount };

    struct LogData {
        std::string time;
        Type type;
        std::string message;
    };

    /// Begins to read along.
    DebugLog();

    const std::deque<LogData>& Entries() const { return _entries; }
    /// Since the last `Clear`, dropped lines included.
    int Count(Type type) const { return _counts[type]; }
    void Clear();

    void DrawFilters();
    void DrawList();
    /// The whole of the selected line.
    void DrawSelection() const;

private:
    void Add(Engine::Log::Level level, std::string_view text);

    std::deque<LogData> _entries;
    std::array<int, TypeCount> _counts{};
    std::array<bool, TypeCount> _isShown{true, true, true, true};
    int _selected = -1;
};

} // namespace Gaolwick
