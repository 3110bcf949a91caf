// A map that is walked in insertion order and whose values never move.
#pragma once

#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace Engine {

namespace Detail {
[[noreturn]] void ThrowMissingKey(const std::string& key);

struct KeyHash {
    template <class K>
    std::size_t operator()(const K& key) const {
        if constexpr (requires { key.Hash(); })
            return key.Hash();
        else
            return std::hash<K>{}(key);
    }
};
} // namespace Detail

template <class K, class V>
class OrderedMap {
public:
    using value_type = std::pair<const K, V>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries)
            TryAdd(key, value);
    }
    // The keys of `other` are distinct already, so the copy's index is built without looking any up.
    OrderedMap(const OrderedMap& other) : _entries(other._entries) {
        _index.reserve(_entries.size());
        for (auto entry = _entries.begin(); entry != _entries.end(); ++entry)
            _index.emplace(entry->first, entry);
    }
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap& operator=(OrderedMap other) noexcept {
        _entries.swap(other._entries);
        _index.swap(other._index);
        return *this;
    }

    /// The value of `key`, added at the end as a default value when there is none.
    V& operator[](const K& key) {
        if (V* value = Find(key))
            return *value;
        _entries.emplace_back(std::piecewise_construct, std::forward_as_tuple(key), std::tuple<>());
        return _index.emplace(key, std::prev(_entries.end())).first->second->second;
    }

    /// Adds the entry unless the key is taken, and says whether it did.
    bool TryAdd(const K& key, V value) {
        if (Contains(key))
            return false;
        _entries.emplace_back(key, std::move(value));
        _index.emplace(key, std::prev(_entries.end()));
        return true;
    }

    /// Null when the key is missing.
    V* Find(const K& key) {
        auto found = _index.find(key);
        return found == _index.end() ? nullptr : &found->second->second;
    }
    const V* Find(const K& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

    /// Throws when the key is missing.
    V& At(const K& key) {
        V* value = Find(key);
        if (!value)
            Detail::ThrowMissingKey(Describe(key));
        return *value;
    }
    const V& At(const K& key) const { return const_cast<OrderedMap*>(this)->At(key); }

    V GetOr(const K& key, V fallback = {}) const {
        const V* value = Find(key);
        return value ? *value : fallback;
    }

    bool Contains(const K& key) const { return _index.contains(key); }

    /// Says whether the key was there.
    bool Remove(const K& key) {
        auto found = _index.find(key);
        if (found == _index.end())
            return false;
        const iterator entry = found->second;
        _index.erase(found);
        _entries.erase(entry);
        return true;
    }

    void Clear() {
        _index.clear();
        _entries.clear();
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }

    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    static std::string Describe(const K& key) {
        if constexpr (std::is_integral_v<K> || std::is_enum_v<K>)
            return std::to_string(static_cast<long long>(key));
        else if constexpr (std::is_convertible_v<K, std::string>)
            return key;
        else
            return "an object";
    }

    std::list<value_type> _entries;
    std::unordered_map<K, iterator, Detail::KeyHash> _index;
};

} // namespace Engine
