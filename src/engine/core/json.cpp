/*
 * Turns a `Json` into text and gives it its storage and access. `Write` walks a value recursively
 * and leaves texts and numbers to the helpers above it; the static `Append` methods make the same
 * compact layout without a value to walk. `_kind` and the alternative held in `_value` must change
 * together, because the accessors check the first and then read the second. `Set` and `Add` turn a
 * null into a container and then go through those accessors, which throw for other kinds.
 */
#include "engine/core/json.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>

namespace Engine {
namespace {

// The cast matters where `char` is signed: the bytes of UTF-8 beyond ASCII would be negative
// there, count as below 0x20 and be escaped one by one.
bool IsPlain(char c) {
    return c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20;
}

/// Writes `before`, `text` and `after` with one append when they are short, as most keys and texts are.
void AppendJoined(std::string& out, char before, std::string_view text, std::string_view after) {
    std::array<char, 80> joined;
    // With the two characters that close a member's name, a name of up to 77 bytes still fits.
    if (text.size() + after.size() + 1 > joined.size()) {
        out += before;
        out.append(text.data(), text.size());
        out.append(after.data(), after.size());
        return;
    }
    char* at = joined.data();
    *at++ = before;
    at = std::copy(text.begin(), text.end(), at);
    at = std::copy(after.begin(), after.end(), at);
    out.append(joined.data(), static_cast<std::size_t>(at - joined.data()));
}

void WriteString(std::string& out, std::string_view text) {
    // Most texts need no escapes, and go in whole.
    auto at = std::find_if_not(text.begin(), text.end(), IsPlain);
    if (at == text.end())
        return AppendJoined(out, '"', text, "\"");
    out += '"';
    out.append(text.data(), static_cast<std::size_t>(at - text.begin()));
    while (at != text.end()) {
        const char c = *at;
        if (c == '"' || c == '\\')
            out.append({'\\', c});
        else if (c == '\n')
            out += "\\n";
        else
            fmt::format_to(std::back_inserter(out), "\\u{:04x}", static_cast<int>(c));
        const auto plain = std::find_if_not(at + 1, text.end(), IsPlain);
        out.append(at + 1, plain);
        at = plain;
    }
    out += '"';
}

void WriteInteger(std::string& out, long long number) {
    // The longest value, -9223372036854775808, takes 20 characters, so the conversion cannot run
    // out of room.
    std::array<char, 24> digits;
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    out.append(digits.data(), end);
}

void WriteNumber(std::string& out, double number) {
    if (!std::isfinite(number))
        return WriteString(out, std::isnan(number) ? "NaN" : number > 0 ? "Infinity" : "-Infinity");
    const std::size_t start = out.size();
    fmt::format_to(std::back_inserter(out), "{}", number);
    // A double of 5 formats as `5`, which would be parsed as an integer; `5.0` keeps its kind. The
    // search begins at `start` so that a point written earlier in `out` does not count.
    if (out.find_first_of(".e", start) == out.npos)
        out += ".0";
}

/// `WriteNumber` of the double that `Json(float)` keeps, laid out from the float's own shortest digits: that decimal
/// has at most nine significant digits, and a double gives back any decimal of up to fifteen as the same digits.
void WriteFloat(std::string& out, float number) {
    // Even the tiniest float, with 44 zeros after its point, needs fewer than 50 characters in
    // fixed form.
    std::array<char, 64> fixed;
    const auto [end, fault] =
        std::to_chars(fixed.data(), fixed.data() + fixed.size(), number, std::chars_format::fixed);
    if (!std::isfinite(number) || fault != std::errc{})
        return WriteNumber(out, Json(number).AsNumber());

    // The significant digits, and the power of ten of the first.
    const char* const first = fixed.data() + (fixed[0] == '-');
    const char* const last = end;
    const bool isNegative = first != fixed.data();
    // The digits before the point, less one. For `0.05` this starts at 0 and the two zeros ahead
    // of the 5 lower it to -2, as 0.05 is 5e-2; for `150` it stays 2.
    int exponent = static_cast<int>(std::find(first, last, '.') - first) - 1;
    std::array<char, 64> digits;
    int count = 0;
    for (const char* at = first; at != last; ++at) {
        if (*at == '.')
            continue;
        if (count == 0 && *at == '0')
            --exponent;
        else
            digits[static_cast<std::size_t>(count++)] = *at;
    }
    // `150` keeps the digits `15`, and its exponent still tells its size. Zero has no digits left
    // at all.
    while (count > 0 && digits[static_cast<std::size_t>(count - 1)] == '0')
        --count;
    // A large float may be spelled out to its last unit: 1e20f gives 100000002004087734272, which
    // is not its shortest decimal. Such numbers go through the double.
    if (count > 15)
        return WriteNumber(out, Json(number).AsNumber());

    std::array<char, 64> text;
    char* put = text.data();
    if (isNegative)
        *put++ = '-';
    // The branches must lay numbers out as `WriteNumber` does: powers of ten below 1e-4 and from
    // 1e16 on, otherwise a plain decimal with at least one digit after the point. Zero keeps its
    // sign, as `-0.0`.
    if (count == 0) {
        put = std::copy_n("0.0", 3, put);
    } else if (exponent < -4 || exponent >= 16) {
        *put++ = digits[0];
        if (count > 1) {
            *put++ = '.';
            put = std::copy(digits.data() + 1, digits.data() + count, put);
        }
        *put++ = 'e';
        *put++ = exponent < 0 ? '-' : '+';
        // The power takes at least two digits, as in `1e-05`.
        const int power = std::abs(exponent);
        if (power >= 100)
            *put++ = static_cast<char>('0' + power / 100);
        *put++ = static_cast<char>('0' + power / 10 % 10);
        *put++ = static_cast<char>('0' + power % 10);
    } else if (exponent < 0) {
        // 0.05 has the digit 5 and the exponent -2, so one zero goes between the point and the 5.
        put = std::copy_n("0.", 2, put);
        put = std::fill_n(put, -exponent - 1, '0');
        put = std::copy(digits.data(), digits.data() + count, put);
    } else if (count <= exponent + 1) {
        // 150 has the digits 15 and the exponent 2, so one zero completes the whole part.
        put = std::copy(digits.data(), digits.data() + count, put);
        put = std::fill_n(put, exponent + 1 - count, '0');
        put = std::copy_n(".0", 2, put);
    } else {
        // 12.5 has the digits 125 and the exponent 1, so two digits go before the point.
        put = std::copy(digits.data(), digits.data() + exponent + 1, put);
        *put++ = '.';
        put = std::copy(digits.data() + exponent + 1, digits.data() + count, put);
    }
    out.append(text.data(), static_cast<std::size_t>(put - text.data()));
}

// `depth` is the level of this value's closing bracket; its elements stand one level deeper.
void Write(std::string& out, const Json& json, bool indented, std::size_t depth) {
    auto writeAll = [&](char open, char close, const auto& elements, auto writeOne) {
        auto newLine = [&](std::size_t level) {
            // An empty container stays `[]` or `{}` even when indented.
            if (indented && !elements.empty())
                out.append(1, '\n').append(2 * level, ' ');
        };
        out += open;
        for (const auto& element : elements) {
            // The address tells the first element, which takes no comma. `front()` is not reached
            // for an empty list.
            if (&element != &elements.front())
                out += ',';
            newLine(depth + 1);
            writeOne(element);
        }
        newLine(depth);
        out += close;
    };

    switch (json.GetKind()) {
    case Json::Kind::Null:
        out += "null";
        break;
    case Json::Kind::Bool:
        out += json.AsBool() ? "true" : "false";
        break;
    case Json::Kind::Integer:
        WriteInteger(out, json.AsInteger());
        break;
    case Json::Kind::Number:
        WriteNumber(out, json.AsNumber());
        break;
    case Json::Kind::String:
        WriteString(out, json.AsString());
        break;
    case Json::Kind::Array:
        writeAll('[', ']', json.Items(), [&](const Json& item) { Write(out, item, indented, depth + 1); });
        break;
    case Json::Kind::Object:
        writeAll('{', '}', json.Members(), [&](const Json::Member& member) {
            WriteString(out, member.key);
            out += indented ? ": " : ":";
            Write(out, member.value, indented, depth + 1);
        });
        break;
    }
}

} // namespace

// These are defined outside the class because `Member` holds a `Json` and is still incomplete
// inside it.
Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(bool value) : _kind(Kind::Bool), _value(static_cast<long long>(value)) {}
Json::Json(long long value) : _kind(Kind::Integer), _value(value) {}
// Widening 0.1f directly would give 0.10000000149011612; going through its shortest text gives the
// double 0.1. The widened value serves if that text does not parse.
Json::Json(float value) : Json(ParseNumber(ToText(value)).value_or(value)) {}
Json::Json(double value) : _kind(Kind::Number), _value(value) {}
Json::Json(std::string value) : _kind(Kind::String), _value(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
Json::Json(const char* value) : Json(std::string(value)) {}
Json::Json(const Json&) = default;
// A value that was moved from keeps its `_kind`, so it does not become null.
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares the kind as well as the content, so the integer 1 differs from the number 1.0, and the
// order of members counts.
bool Json::operator==(const Json&) const = default;

Json Json::Array() {
    Json json;
    json._kind = Kind::Array;
    json._value.emplace<std::vector<Json>>();
    return json;
}

Json Json::Object() {
    Json json;
    json._kind = Kind::Object;
    json._value.emplace<std::vector<Member>>();
    return json;
}

std::string Json::Dump(bool indented) const {
    std::string out;
    Write(out, *this, indented, 0);
    return out;
}

void Json::AppendTo(std::string& out) const {
    Write(out, *this, false, 0);
}

void Json::AppendText(std::string& out, std::string_view text) {
    WriteString(out, text);
}

void Json::AppendInteger(std::string& out, long long number) {
    WriteInteger(out, number);
}

void Json::AppendNumber(std::string& out, double number) {
    WriteNumber(out, number);
}

void Json::AppendFloat(std::string& out, float number) {
    WriteFloat(out, number);
}

// Adds no comma, unlike `AppendMemberName`: the caller separates the members.
void Json::AppendIntegerName(std::string& out, long long number) {
    std::array<char, 32> name;
    name[0] = '"';
    char* end = std::to_chars(name.data() + 1, name.data() + name.size(), number).ptr;
    *end++ = '"';
    *end++ = ':';
    out.append(name.data(), static_cast<std::size_t>(end - name.data()));
}

void Json::AppendMemberName(std::string& out, std::string_view name, bool isFirst) {
    if (!isFirst)
        out += ',';
    if (std::ranges::all_of(name, IsPlain))
        return AppendJoined(out, '"', name, "\":");
    WriteString(out, name);
    out += ':';
}

void Json::Expect(bool isRightKind, const char* expected) const {
    // The value is dumped whole and then cut to 60 characters, but only on failure.
    if (!isRightKind)
        throw Error(fmt::format("expected {}, found {:.60}", expected, Dump()));
}

bool Json::AsBool() const {
    Expect(IsBool(), "true or false");
    return std::get<long long>(_value) != 0;
}

long long Json::AsInteger() const {
    Expect(IsInteger(), "a whole number");
    return std::get<long long>(_value);
}

double Json::AsNumber() const {
    Expect(IsNumber(), "a number");
    // Integers beyond 2^53 may be rounded here.
    return IsInteger() ? static_cast<double>(std::get<long long>(_value)) : std::get<double>(_value);
}

const std::string& Json::AsString() const {
    Expect(IsString(), "a text");
    return std::get<std::string>(_value);
}

const std::vector<Json>& Json::Items() const {
    // The other overload changes nothing itself, so casting the const away is sound; the same
    // holds for `Members` and `Find`.
    return const_cast<Json*>(this)->Items();
}

std::vector<Json>& Json::Items() {
    Expect(IsArray(), "a list");
    return std::get<std::vector<Json>>(_value);
}

const std::vector<Json::Member>& Json::Members() const {
    return const_cast<Json*>(this)->Members();
}

std::vector<Json::Member>& Json::Members() {
    Expect(IsObject(), "an object");
    return std::get<std::vector<Member>>(_value);
}

const Json* Json::Find(std::string_view key) const {
    return const_cast<Json*>(this)->Find(key);
}

// Searches in order, so the first of several members with the same key is found, and `Set`
// replaces that one. The pointer holds until the list of members grows or the value is replaced.
Json* Json::Find(std::string_view key) {
    if (!IsObject())
        return nullptr;
    for (Member& member : std::get<std::vector<Member>>(_value))
        if (member.key == key)
            return &member.value;
    return nullptr;
}

const Json& Json::operator[](std::string_view key) const {
    if (const Json* value = Find(key))
        return *value;
    throw Error(fmt::format("the key \"{}\" is missing", key));
}

// `value` is taken by value, so a copy of one of this object's own members is complete before the
// list can move. A value that is neither null nor an object throws in `Members()`.
Json& Json::Set(std::string_view key, Json value) {
    if (IsNull())
        *this = Object();
    if (Json* existing = Find(key))
        *existing = std::move(value);
    else
        Members().push_back({std::string(key), std::move(value)});
    return *this;
}

Json& Json::Add(Json item) {
    if (IsNull())
        *this = Array();
    Items().push_back(std::move(item));
    return *this;
}

} // namespace Engine
