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
        ::Engine::Detail::VisitNamed(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                \
    }

/// The fields of `Base`, then these.
#define DERIVED_FIELDS(Base, ...)                                                                                      \
public:                                                                                                                \
    template <class Visitor>                                                                                           \
    void VisitFields(Visitor&& visitor) {                                                                              \
        Base::VisitFields(visitor);                                                                                    \
        ::Engine::Detail::VisitNamed(visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__);                                \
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
std::string_view TakeName(std::string_view& names);
std::vector<Enumerator> ParseEnumerators(std::string_view declaration);
std::string EnumeratorName(std::span<const Enumerator> enumerators, int value);
std::optional<int> EnumeratorValue(std::span<const Enumerator> enumerators, std::string_view name);

template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visitor, [[maybe_unused]] std::string_view names, Fields&... fields) {
    (visitor(TakeName(names), fields), ...);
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
