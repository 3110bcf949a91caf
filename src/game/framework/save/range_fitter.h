// Brings described values into the ranges that their `Limit` gives them (saved_range.h).
//
//     RangeFitter fitter(RangeFitter::Mode::Fit, warn);
//     fitter.Fit(part);
//
// A number outside its range is brought to the nearer end, and an unknown id or key is dropped, element and all, with
// one warning each. A value that has no sound one throws `Damaged`: an enum that names nothing, or a member that is an
// unknown id by itself. Finding damage changes nothing, and warns of nothing.
#pragma once

#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"
#include "game/framework/save/saved_range.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace Gaolwick {

class RangeFitter {
public:
    enum class Mode { Fit, FindDamage };
    /// Told of each value that is brought into range: the path to it, and what became of it.
    using Warning = std::function<void(const std::string& path, const std::string& what)>;

    /// A value for which no sound one exists.
    struct Damaged : Engine::Error {
        using Error::Error;
    };

    RangeFitter(Mode mode, Warning warn) : _mode(mode), _warn(std::move(warn)) {}

    /// Fits a described value and everything in it; `path` names it in warnings. Throws `std::logic_error` for a
    /// member that its `Limit` leaves out.
    template <class T>
    void Fit(T& value, const std::string& path = {}) {
        try {
            Enter(value, path);
        } catch (const UnknownId& unknown) {
            throw Damaged(unknown.path + ": " + unknown.what);
        }
    }

    // What the parts' `Limit` calls.

    /// A member with its range; for a list, the range of each element.
    template <class T, class R>
    void operator()(T& member, const R& range) {
        const std::string path = PathOf(member);
        if constexpr (IsVector<T>::value) {
            FitList(member, path, range);
        } else if constexpr (IsOptional<T>::value) {
            if (member)
                FitScalar(*member, path, range);
        } else {
            FitScalar(member, path, range);
        }
    }
    /// A described member, or a list or optional of described ones: each is fitted by its own `Limit`, and an element
    /// that is an unknown id by itself is dropped.
    template <class T>
    void operator()(T& member) {
        const std::string path = PathOf(member);
        if constexpr (IsVector<T>::value || IsOptional<T>::value)
            EnterHeld(member, path);
        else
            Enter(member, path);
    }
    /// A map, whose keys are in `keys` and whose values are in `values`; a key out of its range drops its entry.
    template <class K, class V, class KR, class VR>
    void operator()(Engine::OrderedMap<K, V>& map, const KR& keys, const VR& values) {
        const std::string path = PathOf(map);
        const std::vector<K> dropped = DropKeys(map, path, keys);
        for (auto& [key, value] : map)
            if (std::ranges::count(dropped, key) == 0)
                FitScalar(value, path + "." + KeyText(key), values);
    }
    /// A map of described values.
    template <class K, class V, class KR>
    void operator()(Engine::OrderedMap<K, V>& map, const KR& keys) {
        const std::string path = PathOf(map);
        const std::vector<K> dropped = DropKeys(map, path, keys);
        std::vector<K> unsound;
        for (auto& [key, value] : map)
            if (std::ranges::count(dropped, key) == 0 && !EnterElement(value, path + "." + KeyText(key)) && IsFitting())
                unsound.push_back(key);
        for (const K& key : unsound)
            map.Remove(key);
    }

    /// A part that the value being fitted is made of.
    template <class P>
    void Part(P& part) {
        Enter(part, _frames.back().path);
    }

    /// Whether the fitter changes what it finds out of range.
    bool IsFitting() const { return _mode == Mode::Fit; }

    /// For the checks between members: tells of a value brought into range.
    void Warn(std::string_view member, const std::string& what) {
        if (IsFitting() && _warn)
            _warn(Join(member), what);
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class T>
    struct IsVector<std::vector<T>> : std::true_type {};
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    /// An id that its table does not know, where no other value would do.
    struct UnknownId {
        std::string path;
        std::string what;
    };

    struct Frame {
        std::string path;
        std::vector<std::pair<const void*, std::string_view>> names;
    };

    /// `path` is taken by value: it may name a frame of `_frames`, which the new frame can move.
    template <class T>
    void Enter(T& value, std::string path) {
        Frame& frame = _frames.emplace_back();
        frame.path = path;
        value.VisitFields([&frame](std::string_view name, auto& field) { frame.names.emplace_back(&field, name); });
        const std::vector<std::pair<const void*, std::string_view>> names = frame.names;
        try {
            value.Limit(*this);
            if constexpr (requires { value.Check(*this); })
                if (IsFitting())
                    value.Check(*this);
        } catch (...) {
            _frames.pop_back();
            throw;
        }
        _frames.pop_back();
        for (const auto& [address, name] : names)
            if (!_limited.contains(address))
                throw std::logic_error("The saved member " + Join(name, path) + " has no range");
    }

    /// False for a value that is an unknown id by itself, and is to be dropped from what holds it.
    template <class T>
    bool EnterHeld(T& value, const std::string& path) {
        if constexpr (IsVector<T>::value) {
            for (std::size_t i = 0; i < value.size();) {
                if (EnterHeld(value[i], path + "." + std::to_string(i)) || !IsFitting())
                    ++i;
                else
                    value.erase(value.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        } else if constexpr (IsOptional<T>::value) {
            if (value && !EnterHeld(*value, path) && IsFitting())
                value.reset();
            return true;
        } else {
            return EnterElement(value, path);
        }
    }

    /// False for an element that is an unknown id by itself, and is to be dropped.
    template <class T>
    bool EnterElement(T& value, const std::string& path) {
        try {
            Enter(value, path);
            return true;
        } catch (const UnknownId& unknown) {
            if (IsFitting() && _warn)
                _warn(path, unknown.what + ", and is dropped");
            return false;
        }
    }

    std::string Join(std::string_view name) const { return Join(name, _frames.empty() ? "" : _frames.back().path); }
    static std::string Join(std::string_view name, const std::string& path) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }

    template <class T>
    std::string PathOf(T& member) {
        _limited.insert(&member);
        for (const auto& [address, name] : _frames.back().names)
            if (address == &member)
                return Join(name);
        throw std::logic_error("A range is given to a member of another record");
    }

    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (Engine::DescribedEnum<K>)
            return Engine::EnumName(key);
        else if constexpr (std::is_same_v<K, std::string>)
            return key;
        else
            return std::to_string(static_cast<long long>(key));
    }

    template <class T>
    static std::string Text(const T& value) {
        if constexpr (std::is_same_v<T, bool>)
            return value ? "true" : "false";
        else if constexpr (std::is_floating_point_v<T>)
            return std::to_string(double{value});
        else if constexpr (std::is_enum_v<T>)
            return std::to_string(static_cast<long long>(value));
        else if constexpr (std::is_arithmetic_v<T>)
            return std::to_string(value);
        else
            return "a value";
    }

    /// Whether `value` is in `range`; if not, and a sound value exists, the one it is brought to.
    template <class T, class R>
    bool IsIn(const T& value, const R& range, const std::string& path, std::optional<T>& fitted) const {
        if constexpr (std::is_same_v<R, Range::Any>) {
            return true;
        } else if constexpr (std::is_same_v<R, Range::Between>) {
            static_assert(std::is_arithmetic_v<T>, "A number's range");
            const double number = static_cast<double>(value);
            if (number >= range.lo && number <= range.hi)
                return true;
            fitted = static_cast<T>(number < range.lo ? range.lo : range.hi);
            return false;
        } else if constexpr (std::is_same_v<R, Range::Enumerator>) {
            static_assert(Engine::DescribedEnum<T>, "An enumerator of a described enum");
            for (const Engine::Enumerator& enumerator : Engine::Enumerators<T>())
                if (enumerator.value == static_cast<int>(value))
                    return true;
            throw Damaged(path + ": " + Text(value) + " names nothing");
        } else if constexpr (std::is_same_v<R, Range::UpTo<T>>) {
            if (static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(range.last))
                return true;
            throw Damaged(path + ": " + Text(value) + " names nothing");
        } else {
            static_assert(std::is_same_v<R, Range::Known>, "A range of saved_range.h");
            static_assert(std::is_integral_v<T>, "An id");
            return IsKnownId(range.table, static_cast<int>(value));
        }
    }

    template <class T, class R>
    void FitScalar(T& value, const std::string& path, const R& range) {
        std::optional<T> fitted;
        if (IsIn(value, range, path, fitted))
            return;
        if (!fitted)
            throw UnknownId{path, Text(value) + " is no id of its table"};
        if (!IsFitting())
            return;
        if (_warn)
            _warn(path, Text(value) + " is out of range, and is loaded as " + Text(*fitted));
        value = *fitted;
    }

    template <class T, class R>
    void FitList(std::vector<T>& list, const std::string& path, const R& range) {
        for (std::size_t i = 0; i < list.size();) {
            const std::string at = path + "." + std::to_string(i);
            std::optional<T> fitted;
            if (IsIn(list[i], range, at, fitted)) {
                ++i;
            } else if (fitted) {
                FitScalar(list[i], at, range);
                ++i;
            } else if (IsFitting()) {
                if (_warn)
                    _warn(at, Text(list[i]) + " is no id of its table, and is dropped");
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    /// The keys out of range, which are dropped if the fitter fits.
    template <class K, class V, class KR>
    std::vector<K> DropKeys(Engine::OrderedMap<K, V>& map, const std::string& path, const KR& keys) {
        std::vector<K> unsound;
        for (const auto& [key, value] : map) {
            std::optional<K> fitted;
            if (!IsIn(key, keys, path, fitted))
                unsound.push_back(key);
        }
        if (!IsFitting())
            return unsound;
        for (const K& key : unsound) {
            if (_warn)
                _warn(path + "." + KeyText(key), "the key is out of range, and its entry is dropped");
            map.Remove(key);
        }
        return {};
    }

    Mode _mode;
    Warning _warn;
    std::vector<Frame> _frames;
    std::set<const void*> _limited;
};

} // namespace Gaolwick
