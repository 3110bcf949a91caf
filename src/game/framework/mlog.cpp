/*
 * Both public functions go through one gate that drops the line unless the debug flag is set, so
 * they differ only in level.
 */
#include "game/framework/mlog.h"

#include "engine/core/log.h"
#include "game/framework/build_config.h"

namespace Gaolwick::MLog {
namespace {

void Write(Engine::Log::Level level, std::string_view tag, std::string_view message) {
    // Read at each call, and the joined string is built only past this test.
    if (BuildConfig::Instance().Debug)
        Engine::Log::Write(level, std::string(tag).append(" ").append(message));
}

} // namespace

void Log(std::string_view tag, std::string_view message) {
    Write(Engine::Log::Level::Info, tag, message);
}

void LogWarning(std::string_view tag, std::string_view message) {
    Write(Engine::Log::Level::Warning, tag, message);
}

} // namespace Gaolwick::MLog
