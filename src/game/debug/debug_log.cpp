/*
 * Keeps the newest log lines by listening to the engine's log, and draws them as a row of filters,
 * a list and a detail view. The selection is an index into the entries, or -1 for none, so
 * whatever removes entries has to correct it.
 */
#include "game/debug/debug_log.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "game/debug/debug_gui.h"

namespace Gaolwick {
namespace {

// Indexed by DebugLog::Type, so this array and the next must follow the order of that enum.
constexpr std::string_view kTypeNames[] = {"Info", "Warning", "Error", "Fatal"};
constexpr Engine::Color kTypeColors[] = {DebugGui::kWhite, DebugGui::kYellow, DebugGui::kRed, DebugGui::kRed};

// A line of the log can hold a whole save, which would take seconds to lay out.
constexpr std::size_t kListedBytes = 120;
constexpr std::size_t kDetailedBytes = 3000;

std::string Shortened(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes)
        return text;
    // A byte of the form 10xxxxxx continues a UTF-8 character. With a limit of 120, one ASCII
    // letter followed by three-byte characters is cut at 118, where a character starts.
    auto isInsideCharacter = [&](std::size_t at) { return (text[at] & 0xC0) == 0x80; };
    while (bytes > 0 && isInsideCharacter(bytes))
        --bytes;
    return text.substr(0, bytes) + "...";
}

} // namespace

DebugLog::DebugLog() {
    Engine::Log::LineWritten().Add(this, &DebugLog::Add);
}

void DebugLog::Add(const Engine::Log::Entry& entry) {
    using Level = Engine::Log::Level;
    // The origin goes before the level: a failed assertion is Fatal whatever its level.
    const Type type = entry.origin == Engine::Log::Origin::Assertion ? Fatal
                      : entry.level == Level::Error                  ? Error
                      : entry.level == Level::Warning                ? Warning
                                                                     : Info;
    ++_counts[type];
    _entries.push_back(
        {Engine::Time::Now().ToString("HH:mm:ss"), type, std::string(entry.text), std::string(entry.stackTrace)});
    if (std::ssize(_entries) > kMaxLogCount) {
        _entries.pop_front();
        // Indices move down with the front entry gone: 5 becomes 4, while 0, the dropped line
        // itself, and -1 both give -1.
        _selected = std::max(_selected - 1, -1);
    }
}

void DebugLog::Clear() {
    _entries.clear();
    _counts = {};
    _selected = -1;
}

void DebugLog::DrawFilters() {
    const DebugGui::Row row;
    for (int type = 0; type < TypeCount; ++type)
        DebugGui::Toggle(Engine::Format("{0} [{1}]", kTypeNames[type], _counts[type]), _isShown[type]);
    if (DebugGui::Button("Clear"))
        Clear();
}

void DebugLog::DrawList() {
    for (int i = 0; i < std::ssize(_entries); ++i) {
        const LogData& entry = _entries[i];
        if (!_isShown[entry.type])
            continue;
        const std::string line = Engine::Format("[{0}] [{1}] {2}", kTypeNames[entry.type], entry.time,
                                                Shortened(entry.message, kListedBytes));
        // The index counts hidden entries too, so the selection stays on its line when the filters
        // change.
        if (DebugGui::ListItem(line, kTypeColors[entry.type], i == _selected))
            _selected = i;
    }
}

void DebugLog::DrawSelection() const {
    if (_selected >= 0) {
        const LogData& entry = _entries[_selected];
        // Message and stack trace share one limit, so a long message can push the trace out.
        DebugGui::Label(Shortened(entry.message + "\r\n\r\n" + entry.stackTrace, kDetailedBytes));
    }
}

} // namespace Gaolwick
