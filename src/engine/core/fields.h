// Fields and enumerators are described once. That one list drives the save file, the tables, configuration assets and
// template bindings (see codec.h).
//
//     DESCRIBED_ENUM(Mood, Calm, Angry = 4);
//
//     struct Bed {
//         int Level = 1;
//         std::vector<int> Sleepers;
//         FIELDS(Level, Sleepers)
//     };
//
// In a class, put FIELDS last: it opens a public section. It may list private members.
#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#define FIELDS(...)                                                                                                    \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        static constexpr auto kFieldNames = ::Engine::Detail::SplitNames<#__VA_ARGS__>();                              \
        ::Engine::Detail::VisitNamed(visitor, kFieldNames __VA_OPT__(, ) __VA_ARGS__);                                 \
    }

/// The fields of `Base`, then these.
#define DERIVED_FIELDS(Base, ...)                                                                                      \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        Base::VisitFields(visitor);                                                                                    \
        static constexpr auto kFieldNames = ::Engine::Detail::SplitNames<#__VA_ARGS__>();                              \
        ::Engine::Detail::VisitNamed(visitor, kFieldNames __VA_OPT__(, ) __VA_ARGS__);                                 \
    }

/// Declares `enum class Name` at namespace scope. Values must be plain decimal numbers.
#define DESCRIBED_ENUM(Name, ...)                                                                                      \
    enum class Name : int { __VA_ARGS__ };                                                                             \
    [[maybe_unused]] constexpr const char* DescribeEnum(Name) {                                                        \
        return #__VA_ARGS__;                                                                                           \
    }                                                                                                                  \
    static_assert(true)

namespace Engine {

struct Enumerator {
    std::string_view name;
    int value;
};

namespace Detail {
/// Takes the first name off a comma-separated list.
constexpr std::string_view TakeName(std::string_view& names) {
    // A loop rather than find(): the sanitizers' build cannot run the library's search while compiling.
    std::size_t comma = 0;
    while (comma < names.size() && names[comma] != ',')
        ++comma;
    std::string_view name = names.substr(0, comma);
    names.remove_prefix(std::min(comma + 1, names.size()));
    // The preprocessor leaves at most one blank on either side.
    name.remove_prefix(name.starts_with(' '));
    name.remove_suffix(name.ends_with(' '));
    return name;
}
std::vector<Enumerator> ParseEnumerators(std::string_view declaration);
std::string EnumeratorName(std::span<const Enumerator> enumerators, int value);
std::optional<int> EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view name);

/// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    constexpr Literal(const char (&text)[N]) { std::copy_n(text, N, chars); }
    constexpr std::string_view View() const { return {chars, N - 1}; }
    char chars[N];
};

/// The names of a FIELDS list, taken apart once when compiling rather than in every visit.
template <Literal kList>
constexpr auto SplitNames() {
    constexpr std::size_t kCount = kList.View().empty() ? 0 : std::ranges::count(kList.View(), ',') + 1;
    std::array<std::string_view, kCount> names{};
    std::string_view rest = kList.View();
    for (std::string_view& name : names)
        name = TakeName(rest);
    return names;
}

/// For a list of names written by hand.
template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visitor, [[maybe_unused]] std::string_view names, Fields&... fields) {
    (visitor(TakeName(names), fields), ...);
}

template <class Visitor, std::size_t N, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visitor, [[maybe_unused]] const std::array<std::string_view, N>& names,
                Fields&... fields) {
    static_assert(N == sizeof...(Fields));
    [[maybe_unused]] std::size_t index = 0;
    (visitor(names[index++], fields), ...);
}

struct IgnoreFields {
    template <class T>
    void operator()(std::string_view, T&) const {}
};
} // namespace Detail

/// A type with FIELDS. `value.VisitFields(visitor)` calls `visitor(name, field)` for each, in order.
template <class T>
concept Described = requires(T& value) {
    value.VisitFields(Detail::IgnoreFields{});
};

template <class E>
concept DescribedEnum = std::is_enum_v<E> && requires(E value) {
    DescribeEnum(value);
};

/// In the order of declaration.
template <DescribedEnum E>
std::span<const Enumerator> Enumerators() {
    static const std::vector<Enumerator> list = Detail::ParseEnumerators(DescribeEnum(E{}));
    return list;
}

template <DescribedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const Enumerator& enumerator : Enumerators<E>())
        values.push_back(static_cast<E>(enumerator.value));
    return values;
}

/// The enumerator's name, or the number for a value that has none.
template <DescribedEnum E>
std::string EnumName(E value) {
    return Detail::EnumeratorName(Enumerators<E>(), static_cast<int>(value));
}

/// Letter case, underscores and hyphens do not matter.
template <DescribedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    const std::optional<int> value = Detail::EnumeratorValue(Enumerators<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

} // namespace Engine
