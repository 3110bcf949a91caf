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
        _root = path;
        try {
            Enter(value, false);
        } catch (const UnknownId& unknown) {
            throw Damaged(unknown.path + ": " + unknown.what);
        }
    }

    // What the parts' `Limit` calls.

    /// A member with its range; for a list, the range of each element.
    template <class T, class R>
    void operator()(T& member, const R& range) {
        const Into into(*this, MemberStep(member));
        if constexpr (IsVector<T>::value) {
            FitList(member, range);
        } else if constexpr (IsOptional<T>::value) {
            if (member)
                FitScalar(*member, range);
        } else {
            FitScalar(member, range);
        }
    }
    /// A described member, or a list or optional of described ones: each is fitted by its own `Limit`, and an element
    /// that is an unknown id by itself is dropped.
    template <class T>
    void operator()(T& member) {
        const Into into(*this, MemberStep(member));
        if constexpr (IsVector<T>::value || IsOptional<T>::value)
            EnterHeld(member);
        else
            Enter(member, false);
    }
    /// A map, whose keys are in `keys` and whose values are in `values`; a key out of its range drops its entry.
    template <class K, class V, class KR, class VR>
    void operator()(Engine::OrderedMap<K, V>& map, const KR& keys, const VR& values) {
        const Into into(*this, MemberStep(map));
        const std::vector<K> dropped = DropKeys(map, keys);
        for (auto& [key, value] : map) {
            if (std::ranges::count(dropped, key) > 0)
                continue;
            const Into at(*this, KeyStep(key));
            if constexpr (IsVector<V>::value)
                FitList(value, values);
            else
                FitScalar(value, values);
        }
    }
    /// A map of described values.
    template <class K, class V, class KR>
    void operator()(Engine::OrderedMap<K, V>& map, const KR& keys) {
        const Into into(*this, MemberStep(map));
        const std::vector<K> dropped = DropKeys(map, keys);
        std::vector<K> unsound;
        for (auto& [key, value] : map) {
            if (std::ranges::count(dropped, key) > 0)
                continue;
            const Into at(*this, KeyStep(key));
            if (!EnterElement(value) && IsFitting())
                unsound.push_back(key);
        }
        for (const K& key : unsound)
            map.Remove(key);
    }

    /// A part that the value being fitted is made of.
    template <class P>
    void Part(P& part) {
        Enter(part, true);
    }

    /// Whether the fitter changes what it finds out of range.
    bool IsFitting() const { return _mode == Mode::Fit; }

    /// For the checks between members: tells of a value brought into range.
    void Warn(std::string_view member, const std::string& what) {
        if (IsFitting() && _warn)
            _warn(Join(member, PathAt(_frames.empty() ? _steps.size() : _frames.back().steps)), what);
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

    /// One step of the path from the fitted value down to where the walk is: a member, an element of a list, or the
    /// entry of a map under a key. The path is written out only when something is told of it.
    struct Step {
        enum class Kind { Member, Index, Key } kind;
        std::string_view name;
        std::size_t index = 0;
        const void* key = nullptr;
        std::string (*keyText)(const void*) = nullptr;
    };
    /// A step taken for as long as it lives.
    class Into {
    public:
        Into(RangeFitter& fitter, const Step& step) : _fitter(fitter) { _fitter._steps.push_back(step); }
        ~Into() { _fitter._steps.pop_back(); }
        Into(const Into&) = delete;
        Into& operator=(const Into&) = delete;

    private:
        RangeFitter& _fitter;
    };

    /// A member of a value being fitted, and whether its `Limit` has given it a range.
    struct Member {
        const void* address;
        std::string_view name;
        bool limited;
    };
    /// A value being fitted: its members are `_members` from `members` on, and its path the first `steps` steps.
    struct Frame {
        std::size_t members;
        std::size_t steps;
        std::size_t next; ///< Where to look for the next member first: `Limit` mostly names them in order.
    };

    /// A part's members are also its whole's, and are given their ranges by the part.
    template <class T>
    void Enter(T& value, bool isPart) {
        const std::size_t first = _members.size();
        _frames.push_back({first, _steps.size(), first});
        value.VisitFields([this](std::string_view name, auto& field) { _members.push_back({&field, name, false}); });
        try {
            value.Limit(*this);
            if constexpr (requires { value.Check(*this); })
                if (IsFitting())
                    value.Check(*this);
        } catch (...) {
            _members.resize(first);
            _frames.pop_back();
            throw;
        }
        const std::size_t steps = _frames.back().steps;
        _frames.pop_back();
        for (std::size_t i = first; i < _members.size(); ++i) {
            if (!_members[i].limited) {
                const std::string_view name = _members[i].name;
                _members.resize(first);
                throw std::logic_error("The saved member " + Join(name, PathAt(steps)) + " has no range");
            }
        }
        if (isPart && !_frames.empty())
            for (std::size_t i = first; i < _members.size(); ++i)
                for (std::size_t j = _frames.back().members; j < first; ++j)
                    if (_members[j].address == _members[i].address)
                        _members[j].limited = true;
        _members.resize(first);
    }

    /// False for a value that is an unknown id by itself, and is to be dropped from what holds it.
    template <class T>
    bool EnterHeld(T& value) {
        if constexpr (IsVector<T>::value) {
            for (std::size_t i = 0; i < value.size();) {
                bool kept;
                {
                    const Into at(*this, IndexStep(i));
                    kept = EnterHeld(value[i]) || !IsFitting();
                }
                if (kept)
                    ++i;
                else
                    value.erase(value.begin() + static_cast<std::ptrdiff_t>(i));
            }
            return true;
        } else if constexpr (IsOptional<T>::value) {
            if (value && !EnterHeld(*value) && IsFitting())
                value.reset();
            return true;
        } else {
            return EnterElement(value);
        }
    }

    /// False for an element that is an unknown id by itself, and is to be dropped.
    template <class T>
    bool EnterElement(T& value) {
        try {
            Enter(value, false);
            return true;
        } catch (const UnknownId& unknown) {
            if (IsFitting() && _warn)
                _warn(Path(), unknown.what + ", and is dropped");
            return false;
        }
    }

    static std::string Join(std::string_view name, const std::string& path) {
        return path.empty() ? std::string(name) : path + "." + std::string(name);
    }
    /// The path of the first `depth` steps.
    std::string PathAt(std::size_t depth) const {
        std::string path = _root;
        for (std::size_t i = 0; i < depth; ++i) {
            const Step& step = _steps[i];
            if (step.kind == Step::Kind::Member) {
                path = Join(step.name, path);
            } else {
                path += '.';
                path += step.kind == Step::Kind::Index ? std::to_string(step.index) : step.keyText(step.key);
            }
        }
        return path;
    }
    /// The path to where the walk is.
    std::string Path() const { return PathAt(_steps.size()); }

    template <class T>
    Step MemberStep(T& member) {
        Frame& frame = _frames.back();
        const std::size_t end = _members.size();
        for (std::size_t n = 0, i = frame.next; n < end - frame.members; ++n, ++i) {
            if (i >= end)
                i = frame.members;
            if (_members[i].address == &member) {
                _members[i].limited = true;
                frame.next = i + 1;
                return {Step::Kind::Member, _members[i].name};
            }
        }
        throw std::logic_error("A range is given to a member of another record");
    }
    static Step IndexStep(std::size_t index) { return {Step::Kind::Index, {}, index}; }
    template <class K>
    static Step KeyStep(const K& key) {
        return {Step::Kind::Key, {}, 0, &key, [](const void* at) { return KeyText(*static_cast<const K*>(at)); }};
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
    bool IsIn(const T& value, const R& range, std::optional<T>& fitted) const {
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
            throw Damaged(Path() + ": " + Text(value) + " names nothing");
        } else if constexpr (std::is_same_v<R, Range::UpTo<T>>) {
            if (static_cast<int>(value) >= 0 && static_cast<int>(value) <= static_cast<int>(range.last))
                return true;
            throw Damaged(Path() + ": " + Text(value) + " names nothing");
        } else {
            static_assert(std::is_same_v<R, Range::Known>, "A range of saved_range.h");
            static_assert(std::is_integral_v<T>, "An id");
            return IsKnownId(range.table, static_cast<int>(value));
        }
    }

    template <class T, class R>
    void FitScalar(T& value, const R& range) {
        std::optional<T> fitted;
        if (IsIn(value, range, fitted))
            return;
        if (!fitted)
            throw UnknownId{Path(), Text(value) + " is no id of its table"};
        if (!IsFitting())
            return;
        if (_warn)
            _warn(Path(), Text(value) + " is out of range, and is loaded as " + Text(*fitted));
        value = *fitted;
    }

    template <class T, class R>
    void FitList(std::vector<T>& list, const R& range) {
        for (std::size_t i = 0; i < list.size();) {
            const Into at(*this, IndexStep(i));
            std::optional<T> fitted;
            if (IsIn(list[i], range, fitted)) {
                ++i;
            } else if (fitted) {
                FitScalar(list[i], range);
                ++i;
            } else if (IsFitting()) {
                if (_warn)
                    _warn(Path(), Text(list[i]) + " is no id of its table, and is dropped");
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
    }

    /// The keys out of range, which are dropped if the fitter fits.
    template <class K, class V, class KR>
    std::vector<K> DropKeys(Engine::OrderedMap<K, V>& map, const KR& keys) {
        std::vector<K> unsound;
        for (const auto& [key, value] : map) {
            std::optional<K> fitted;
            if (!IsIn(key, keys, fitted))
                unsound.push_back(key);
        }
        if (!IsFitting())
            return unsound;
        for (const K& key : unsound) {
            if (_warn) {
                const Into at(*this, KeyStep(key));
                _warn(Path(), "the key is out of range, and its entry is dropped");
            }
            map.Remove(key);
        }
        return {};
    }

    Mode _mode;
    Warning _warn;
    std::string _root;
    std::vector<Step> _steps;
    std::vector<Member> _members;
    std::vector<Frame> _frames;
};

} // namespace Gaolwick
