// The player's device settings. They live in the preference store, apart from the save, under "settings_" + name.
// The first read of a name decides its value for the run, default included; a write reaches the disk at once.
#pragma once

#include <string_view>

namespace Gaolwick::GameSettingsPrefs {

bool GetBool(std::string_view name, bool defaultValue);
int GetInt(std::string_view name, int defaultValue);
float GetFloat(std::string_view name, float defaultValue);

void SetBool(std::string_view name, bool value);
void SetInt(std::string_view name, int value);
void SetFloat(std::string_view name, float value);

} // namespace Gaolwick::GameSettingsPrefs
