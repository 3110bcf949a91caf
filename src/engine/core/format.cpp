/*
 * Fills numbered placeholders in a pattern and styles numbers by working on their decimal text.
 * `FormatList` splits the pattern and hands each item's style to `FormatArg::ToString`. That
 * writes the number as plain decimal digits, which `Restyle` then rounds, pads and groups as
 * `ParseStyle` has read the style. Hexadecimal integers and unstyled values skip those last two
 * steps.
 */
#include "engine/core/format.h"

#include "engine/core/error.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

struct NumberStyle {
    std::size_t minWhole = 1;
    std::size_t minFraction = 0;
    std::size_t maxFraction = 0;
    bool isGrouped = false;
    bool isPercent = false;
};

NumberStyle ParseStyle(std::string_view style) {
    if (style.find_first_not_of("0#.,%") == style.npos) {
        const std::size_t point = std::min(style.find('.'), style.size());
        auto count = [](std::string_view text, char c) {
            return static_cast<std::size_t>(std::ranges::count(text, c));
        };
        const std::string_view fraction = style.substr(point);
        // Zeros are digits that must show, `#` digits that may: `0.0#` gives one whole digit and
        // one to two decimals.
        return {count(style.substr(0, point), '0'), count(fraction, '0'), count(fraction, '0') + count(fraction, '#'),
                count(style, ',') > 0, style.ends_with('%')};
    }
    const char letter = ToLower(style)[0];
    // A letter alone means one digit for `D` and two decimals for the others.
    const auto parsed = style.size() == 1 ? std::optional(letter == 'd' ? 1LL : 2LL) : ParseInteger(style.substr(1));
    if (!parsed || *parsed < 0 || *parsed > 30 || std::string_view("dnfp").find(letter) == style.npos)
        throw Error("Unknown number style \"" + std::string(style) + "\"");
    const auto digits = static_cast<std::size_t>(*parsed);
    if (letter == 'd')
        return {.minWhole = std::max<std::size_t>(digits, 1)};
    return {1, digits, digits, letter != 'f', letter == 'p'};
}

// Rounding works on the decimal digits, so that 1.005f rounds as it reads and not as it is stored.
std::string Restyle(std::string decimal, const NumberStyle& style) {
    const bool isNegative = decimal.starts_with('-');
    std::erase(decimal, '-');
    // Counts the digits before the point, plus the carry digit. A percentage moves the point two
    // places right, which multiplies by 100 without any arithmetic: `0.5` becomes `0050` and ends
    // as `50%`.
    std::size_t whole = std::min(decimal.find('.'), decimal.size()) + (style.isPercent ? 2 : 0) + 1;
    std::erase(decimal, '.');
    std::string digits = '0' + decimal; // The extra digit takes a carry.

    const std::size_t kept = whole + style.maxFraction;
    // Cuts or pads to one digit more than is kept; that digit alone decides the rounding. With two
    // decimals `1.005` is `01005` here, its last 5 rounds up, and `0101` reads as `1.01`.
    digits.resize(kept + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    // Carries leftwards through nines: `099` becomes `100`. The leading zero can only rise to 1,
    // so the loop stops there at the latest.
    for (std::size_t i = kept; roundsUp && ++digits[--i] > '9';)
        digits[i] = '0';
    const bool isZero = digits.find_first_not_of('0') == digits.npos;

    std::string fraction = digits.substr(whole);
    while (fraction.size() > style.minFraction && fraction.back() == '0')
        fraction.pop_back();
    std::string text = digits.substr(0, whole);
    // Zero loses all its digits here, and the padding below puts back as many as the style
    // demands.
    text.erase(0, text.find_first_not_of('0'));
    text.insert(0, style.minWhole - std::min(style.minWhole, text.size()), '0');
    // Works from the right, so that an inserted comma does not shift the places still to come:
    // `1234567` gets one at 4, then at 1.
    for (std::size_t at = text.size(); style.isGrouped && at > 3;)
        text.insert(at -= 3, 1, ',');

    if (!fraction.empty())
        text += '.' + fraction;
    // A negative number that rounds to zero loses its sign: -0.004 with `F2` is `0.00`.
    return (isNegative && !isZero ? "-" : "") + text + (style.isPercent ? "%" : "");
}

} // namespace

std::string FormatArg::ShortestDecimal() const {
    if (_kind == Kind::Integer)
        return std::to_string(_integer);
    std::array<char, 400> buffer; // Holds any double in fixed notation.
    char* const limit = buffer.data() + buffer.size();
    // A float is written as a float, since the shortest digits of its double would show the stored
    // error. Fixed notation matters too, as `Restyle` knows no exponent.
    const auto result = _kind == Kind::Float
                            ? std::to_chars(buffer.data(), limit, static_cast<float>(_number), std::chars_format::fixed)
                            : std::to_chars(buffer.data(), limit, _number, std::chars_format::fixed);
    return {buffer.data(), result.ptr};
}

std::string FormatArg::ToString(std::string_view style) const {
    if (_kind == Kind::Text)
        return std::string(_text);
    // Infinity and NaN have no digits to restyle, so they ignore the style.
    if (style.empty() || !std::isfinite(_number))
        return ShortestDecimal();
    if (_kind == Kind::Integer && style.starts_with('X'))
        return fmt::format("{:0{}X}", _integer, std::clamp(ParseInteger(style.substr(1)).value_or(1), 1LL, 16LL));
    return Restyle(ShortestDecimal(), ParseStyle(style));
}

std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        const bool isEscape = (c == '{' || c == '}') && at + 1 < pattern.size() && pattern[at + 1] == c;
        if (c != '{' || isEscape) {
            text += c;
            at += isEscape;
            continue;
        }
        // Without a closing brace `end` is `npos` and the item runs to the end of the pattern; the
        // check below throws before either is used.
        const std::size_t end = pattern.find('}', at);
        const std::string_view item = pattern.substr(at + 1, end - at - 1);
        const std::size_t colon = item.find(':');
        const auto index = ParseInteger(item.substr(0, colon));
        if (end == pattern.npos || !index || *index < 0 || *index >= std::ssize(args))
            throw Error(fmt::format("The format \"{}\" does not fit its {} argument(s)", pattern, args.size()));
        text += args.begin()[*index].ToString(colon == item.npos ? "" : item.substr(colon + 1));
        at = end;
    }
    return text;
}

} // namespace Engine
