// Formats whose pattern is only known at run time, as in translated texts: Format("{0} of {1:D2}", a, b).
//
// Number styles: `D2` (pad with zeros), `N0` and `N2` (thousands separators), `F1`, `P0` (percent), `X2` (hexadecimal),
// and pictures such as `00`, `0.0` and `0.##`. Halves round away from zero. `{{` and `}}` are the braces themselves.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

/// One value to be formatted. It borrows texts, so it must not outlive the call that it was made for.
class FormatArg {
public:
    FormatArg(std::string_view text) : _kind(Kind::Text), _text(text) {}
    FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
    FormatArg(const char* text) : FormatArg(std::string_view(text)) {}
    FormatArg(bool flag) : FormatArg(flag ? "True" : "False") {}
    FormatArg(float number) : _kind(Kind::Float), _number(number) {}
    FormatArg(double number) : _kind(Kind::Double), _number(number) {}
    template <std::integral T>
    FormatArg(T number) : _kind(Kind::Integer), _integer(static_cast<long long>(number)) {}

    std::string ToString(std::string_view style = {}) const;

private:
    enum class Kind { Text, Integer, Float, Double };
    std::string ShortestDecimal() const;

    Kind _kind;
    std::string_view _text;
    long long _integer = 0;
    double _number = 0;
};

/// Throws when the pattern is malformed or names an argument that is not there.
std::string FormatList(std::string_view pattern, std::initializer_list<FormatArg> args);

template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    return FormatList(pattern, {FormatArg(args)...});
}

/// One number in one style: ToText(1234.5f, "N0") is "1,235".
inline std::string ToText(FormatArg value, std::string_view style = {}) {
    return value.ToString(style);
}

} // namespace Engine
