/*
 * Keeps the settings as one JSON object in the run state, filled from the disk when the store is
 * built. Getters look only at this copy and return the fallback for a missing or unfit value.
 * Setters change the copy first and then write the whole object out.
 */
#include "engine/core/preferences.h"

#include "engine/core/error.h"
#include "engine/core/files.h"
#include "engine/core/host.h"
#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"

#include <filesystem>
#include <limits>
#include <utility>

namespace Engine::Preferences {
namespace {

/// Far above the few settings that the file holds.
constexpr std::size_t kLargestFile = 1 << 20;

struct Store {
    std::string path = GetHost().ConfigFolder() + "/preferences.json";
    Json values = Json::Object();

    Store() {
        // With an error code the check does not throw; a path that cannot be examined counts as
        // absent, and the store starts empty.
        std::error_code ignored;
        if (!std::filesystem::exists(path, ignored))
            return;
        try {
            values.Members() = Json::Parse(ReadStoredFile(path, kLargestFile), path).Members();
        } catch (const Error& error) {
            Log::Warning(std::string("The preferences cannot be read, so the defaults apply: ") + error.what());
        }
    }

    void Write() const {
        Guarded("The preferences were not saved", [this] { WriteFileAtomically(path, values.Dump(true)); });
    }
};

const Json* Find(std::string_view key) {
    return RunState<Store>().values.Find(key);
}

void Set(std::string_view key, Json value) {
    // Setting an equal value again costs no disk write.
    if (const Json* old = Find(key); old && *old == value)
        return;
    Store& store = RunState<Store>();
    store.values.Set(key, std::move(value));
    store.Write();
}

} // namespace

bool Has(std::string_view key) {
    return Find(key) != nullptr;
}

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    // The range check comes before the cast, so a stored 3000000000 gives the fallback and not a
    // wrapped number.
    const bool fits = value && value->IsInteger() && std::in_range<int>(value->AsInteger());
    return fits ? static_cast<int>(value->AsInteger()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    // Casting a double beyond the float range is undefined, so 1e39 gives the fallback; a NaN
    // fails the comparison too.
    const bool fits = value && value->IsNumber() && std::abs(value->AsNumber()) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(value->AsNumber()) : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->IsString() ? value->AsString() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

void Remove(std::string_view key) {
    Store& store = RunState<Store>();
    // A key that is not there leaves the file untouched.
    if (std::erase_if(store.values.Members(), [key](const Json::Member& member) { return member.key == key; }) > 0)
        store.Write();
}

void Clear() {
    Store& store = RunState<Store>();
    store.values = Json::Object();
    store.Write();
}

} // namespace Engine::Preferences
