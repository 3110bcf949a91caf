// Small text helpers. Letter case means ASCII letter case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);
/// The non-empty pieces between any of the `separators`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Compares authored names, in which letter case and underscores do not matter.
bool SameName(std::string_view a, std::string_view b);
/// The number that the whole text spells, if it spells one.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

} // namespace Engine
