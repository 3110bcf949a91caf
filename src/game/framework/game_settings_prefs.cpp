/*
 * Puts a cache for the run in front of the preference store. Getters go to the store only for a
 * name that is not cached yet, while setters update the cache and the store together, so a later
 * read sees the new value.
 */
#include "game/framework/game_settings_prefs.h"

#include "engine/core/preferences.h"
#include "engine/core/run_state.h"

#include <map>

namespace Gaolwick::GameSettingsPrefs {
namespace {

// Each value type has its own map, so a name must be read and written with the same type: SetInt
// does not change what GetBool has already cached.
template <class T>
struct Cache {
    std::map<std::string, T, std::less<>> values;
};

std::string StoredKey(std::string_view name) {
    return std::string("settings_").append(name);
}

template <class T, class Read>
T Cached(std::string_view name, Read read) {
    auto& values = Engine::RunState<Cache<T>>().values;
    auto found = values.find(name);
    // The result is kept even when it is just the default, so a later call with another default
    // still gets the first one.
    if (found == values.end())
        found = values.emplace(name, read(StoredKey(name))).first;
    return found->second;
}

template <class T>
void Remember(std::string_view name, T value) {
    Engine::RunState<Cache<T>>().values[std::string(name)] = value;
}

} // namespace

bool GetBool(std::string_view name, bool defaultValue) {
    // Booleans are stored as 1 or 0, and any number other than 1 reads as false.
    return Cached<bool>(name,
                        [=](const std::string& key) { return Engine::Preferences::GetInt(key, defaultValue) == 1; });
}

int GetInt(std::string_view name, int defaultValue) {
    return Cached<int>(name, [=](const std::string& key) { return Engine::Preferences::GetInt(key, defaultValue); });
}

float GetFloat(std::string_view name, float defaultValue) {
    return Cached<float>(name,
                         [=](const std::string& key) { return Engine::Preferences::GetFloat(key, defaultValue); });
}

void SetBool(std::string_view name, bool value) {
    Remember(name, value);
    Engine::Preferences::SetInt(StoredKey(name), value ? 1 : 0);
}

void SetInt(std::string_view name, int value) {
    Remember(name, value);
    Engine::Preferences::SetInt(StoredKey(name), value);
}

void SetFloat(std::string_view name, float value) {
    Remember(name, value);
    Engine::Preferences::SetFloat(StoredKey(name), value);
}

} // namespace Gaolwick::GameSettingsPrefs
