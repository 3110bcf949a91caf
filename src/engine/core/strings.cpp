/*
 * Scans text through views and copies only where a new string is built. Trim and Split return
 * views into the caller's characters, so that text must outlive the results. Both number parsers
 * share ParseWhole, and ToLower and SameName share Lower, so they agree on what a capital is.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>

namespace Engine {
namespace {

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// "12" gives 12; "12px" stops early, and empty text or a value too large for T sets an error, so
// these give nothing. Surrounding blanks are refused too: trim first.
template <class T>
std::optional<T> ParseWhole(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

} // namespace

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? std::string_view() : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), Lower);
    return lower;
}

std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (std::size_t start = text.find_first_not_of(separators); start != text.npos;) {
        const std::size_t end = text.find_first_of(separators, start);
        // For the last piece `end` is npos; substr cuts the huge length to what remains, and the
        // next search finds nothing, ending the loop.
        pieces.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(separators, end);
    }
    return pieces;
}

// Inserted text is not searched again, so replacing "a" with "aa" ends. An empty `from` leaves the
// text unchanged.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

bool SameName(std::string_view a, std::string_view b) {
    for (std::size_t i = 0, j = 0;; ++i, ++j) {
        while (i < a.size() && a[i] == '_')
            ++i;
        while (j < b.size() && b[j] == '_')
            ++j;
        // Underscores are skipped before this test, so "Max_HP_" equals "maxhp".
        if (i == a.size() || j == b.size())
            return i == a.size() && j == b.size();
        if (Lower(a[i]) != Lower(b[j]))
            return false;
    }
}

std::optional<long long> ParseInteger(std::string_view text) {
    return ParseWhole<long long>(text);
}

std::optional<double> ParseNumber(std::string_view text) {
    return ParseWhole<double>(text);
}

} // namespace Engine
