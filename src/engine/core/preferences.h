// The key-value store for settings. Every change is written to the disk at once. A file that cannot be read is passed
// over with a warning, and a value of the wrong kind reads as the fallback.
#pragma once

#include <string>
#include <string_view>

namespace Engine::Preferences {

bool Has(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void Clear();

} // namespace Engine::Preferences
