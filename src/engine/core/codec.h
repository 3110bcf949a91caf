// Reads described types from JSON and writes them back.
//
// Known types: bool, integers (range-checked), float, double, string, enums, optional, vector, array, pair, OrderedMap,
// shared_ptr, unique_ptr, Json, DateTime, TimeSpan, the types of math.h, `Ref` (in templates only), and everything with
// FIELDS. Another type joins by having `void ReadFrom(const Json&, Decoder&)` and, to be written, `Json ToJson()
// const`, or by specialising `Codec`.
#pragma once

#include "engine/core/date_time.h"
#include "engine/core/error.h"
#include "engine/core/fields.h"
#include "engine/core/json.h"
#include "engine/core/math.h"
#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

#include <array>
#include <limits>
#include <memory>
#include <utility>

namespace Engine {

/// The state of one reading: which rules apply, and where in the document it is.
class Decoder {
public:
    enum class Rules {
        /// Files that people write. Keys match loosely and must be known; a text may stand for any value.
        Authored,
        /// Files that the game wrote. Keys match exactly, and unknown ones are passed over.
        Stored,
    };
    using TargetTest = bool (*)(Referable&);

    explicit Decoder(Rules rules) : _rules(rules) {}
    virtual ~Decoder() = default;

    bool IsAuthored() const { return _rules == Rules::Authored; }

    /// Reads `value`. Under either rules, a missing key leaves its field as it was.
    template <class T>
    void Read(const Json& json, T& value);
    /// The same for a member or an element, whose name then appears in errors.
    template <class T>
    void Read(std::string_view name, const Json& json, T& value);
    /// Reads a whole document. An error names `source`, the path to the value and the fault.
    template <class T>
    void ReadDocument(const Json& json, T& value, std::string_view source);

    /// The object or component that `name` stands for and `test` accepts. Only templates have any.
    virtual Referable* Resolve(std::string_view name, TargetTest test);

    // The parts of the codecs that are not templates. Each throws on a value that does not fit.
    bool ReadBool(const Json& json) const;
    long long ReadInteger(const Json& json, long long min, long long max) const;
    double ReadNumber(const Json& json, double largest = std::numeric_limits<double>::max()) const;
    int ReadEnum(const Json& json, std::span<const Enumerator> enumerators) const;
    /// Reads `count` numbers from a list, from blank-separated text or from x, y, z, w. One number stands for all.
    void ReadFloats(const Json& json, float* values, std::size_t count) const;
    /// `json` itself, or the list or object that an authored text spells, kept in `storage`.
    const Json& Unfold(const Json& json, Json& storage) const;
    bool KeyMatches(std::string_view key, std::string_view field) const;
    const Json* FindField(const Json& object, std::string_view field) const;

private:
    [[noreturn]] void Rethrow(const std::exception& error, std::string_view source);

    Rules _rules;
    std::vector<std::string_view> _openNames;
    std::string _failedPath;

    /// Keeps the path of the innermost value that was being read when an exception came.
    class Step {
    public:
        Step(Decoder& decoder, std::string_view name);
        ~Step();

    private:
        Decoder& _decoder;
        int _exceptions;
    };
};

template <class T>
struct Codec;

template <class T>
Json ToJson(const T& value) {
    return Codec<T>::Write(value);
}

/// `ToJson(value).Dump()` at the end of `out`, written straight from the value where its codec can (`Append`), so that
/// a large record costs no tree of values.
template <class T>
void AppendJson(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, std::string>)
        Json::AppendText(out, value);
    else if constexpr (std::is_same_v<T, Json>)
        value.AppendTo(out);
    else if constexpr (requires { Codec<T>::Append(out, value); })
        Codec<T>::Append(out, value);
    else
        Codec<T>::Write(value).AppendTo(out);
}

template <class T>
T FromJson(const Json& json, Decoder::Rules rules, std::string_view source) {
    T value{};
    Decoder(rules).ReadDocument(json, value, source);
    return value;
}

template <class T>
void Decoder::Read(const Json& json, T& value) {
    Codec<T>::Read(json, value, *this);
}

template <class T>
void Decoder::Read(std::string_view name, const Json& json, T& value) {
    const Step step(*this, name);
    Read(json, value);
}

template <class T>
void Decoder::ReadDocument(const Json& json, T& value, std::string_view source) {
    try {
        Read(json, value);
    } catch (const std::exception& error) {
        Rethrow(error, source);
    }
}

namespace Detail {
[[noreturn]] void ThrowUnknownKey(std::string_view key);
void ExpectCount(const Json& list, std::size_t count);

/// A field of any type, so that the loop over a type's fields is compiled once and not once for each type.
struct ErasedField {
    std::string_view name;
    void* address;
    void (*read)(const Json&, void*, Decoder&);

    template <class T>
    static ErasedField Of(std::string_view name, T& field) {
        return {name, &field,
                [](const Json& json, void* at, Decoder& decoder) { decoder.Read(json, *static_cast<T*>(at)); }};
    }
    void ReadFrom(const Json& json, Decoder& decoder) const { read(json, address, decoder); }
};
void ReadFields(const Json& json, std::span<ErasedField> fields, Decoder& decoder);
} // namespace Detail

/// Scalars, types that read themselves, and described types.
template <class T>
struct Codec {
    static void Read(const Json& json, T& value, Decoder& decoder) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::is_same_v<T, bool>) {
            value = decoder.ReadBool(json);
        } else if constexpr (std::is_integral_v<T>) {
            constexpr long long kMax = sizeof(T) < 8 ? Limits::max() : std::numeric_limits<long long>::max();
            value = static_cast<T>(decoder.ReadInteger(json, Limits::min(), kMax));
        } else if constexpr (std::is_floating_point_v<T>) {
            value = static_cast<T>(decoder.ReadNumber(json, Limits::max()));
        } else if constexpr (DescribedEnum<T>) {
            value = static_cast<T>(decoder.ReadEnum(json, Enumerators<T>()));
        } else if constexpr (std::is_enum_v<T>) {
            value = static_cast<T>(decoder.ReadEnum(json, {}));
        } else if constexpr (requires { value.ReadFrom(json, decoder); }) {
            value.ReadFrom(json, decoder);
        } else {
            ReadDescribed(json, value, decoder);
        }
    }

    /// Reads the FIELDS of `value`, whether or not it has a `ReadFrom` of its own.
    static void ReadDescribed(const Json& json, T& value, Decoder& decoder) {
        static_assert(Described<T>, "This type needs FIELDS, a ReadFrom method or a Codec");
        std::vector<Detail::ErasedField> fields;
        value.VisitFields(
            [&](std::string_view name, auto& field) { fields.push_back(Detail::ErasedField::Of(name, field)); });
        Detail::ReadFields(json, fields, decoder);
    }

    static Json Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else if constexpr (requires { value.ToJson(); }) {
            return value.ToJson();
        } else {
            Json json = Json::Object();
            const_cast<T&>(value).VisitFields([&](std::string_view name, const auto& field) {
                json.Members().push_back({std::string(name), ToJson(field)});
            });
            return json;
        }
    }

    static void Append(std::string& out, const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            out += value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            Json::AppendInteger(out, static_cast<long long>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            // As the tree keeps it: a float as its shortest decimal.
            if constexpr (std::is_same_v<T, float>)
                Json::AppendFloat(out, value);
            else
                Json::AppendNumber(out, value);
        } else if constexpr (std::is_enum_v<T>) {
            Json::AppendInteger(out, static_cast<int>(value));
        } else if constexpr (requires { value.ToJson(); }) {
            value.ToJson().AppendTo(out);
        } else {
            // Each member's name as it is written, with the comma or brace before it, made once for the type.
            static const std::vector<std::string> kNames = [&value] {
                std::vector<std::string> names;
                const_cast<T&>(value).VisitFields([&names](std::string_view name, const auto&) {
                    Json::AppendMemberName(names.emplace_back(), name, false);
                });
                if (!names.empty())
                    names.front().front() = '{';
                return names;
            }();
            if (kNames.empty())
                out += '{';
            std::size_t index = 0;
            const_cast<T&>(value).VisitFields([&](std::string_view, const auto& field) {
                out += kNames[index++];
                AppendJson(out, field);
            });
            out += '}';
        }
    }
};

#define ENGINE_DECLARE_CODEC(Type)                                                                                     \
    template <>                                                                                                        \
    struct Codec<Type> {                                                                                               \
        static void Read(const Json& json, Type& value, Decoder& decoder);                                             \
        static Json Write(const Type& value);                                                                          \
    }

ENGINE_DECLARE_CODEC(std::string); ///< Null reads as empty.
ENGINE_DECLARE_CODEC(Json);
ENGINE_DECLARE_CODEC(DateTime);
ENGINE_DECLARE_CODEC(TimeSpan); ///< Seconds.
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Quat);   ///< Euler degrees.
ENGINE_DECLARE_CODEC(Color);  ///< "#RRGGBB", "#RRGGBBAA", or three or four numbers.
ENGINE_DECLARE_CODEC(Rect);   ///< The minimum's x and y, then the maximum's.
ENGINE_DECLARE_CODEC(Bounds); ///< An object with "center" and "size".

/// "#RRGGBB" or "#RRGGBBAA".
std::optional<Color> ParseColor(std::string_view text);

namespace Detail {
/// For the holders that can be empty, which null stands for.
template <class Holder, class T>
struct NullableCodec {
    static void Read(const Json& json, Holder& holder, Decoder& decoder) {
        holder.reset();
        if (json.IsNull())
            return;
        if constexpr (std::is_same_v<Holder, std::optional<T>>)
            holder.emplace();
        else
            holder = std::make_unique<T>();
        decoder.Read(json, *holder);
    }
    static Json Write(const Holder& holder) { return holder ? ToJson(*holder) : Json(); }
    static void Append(std::string& out, const Holder& holder) {
        if (holder)
            AppendJson(out, *holder);
        else
            out += "null";
    }
};

template <class List>
Json WriteList(const List& list) {
    Json json = Json::Array();
    for (const typename List::value_type& item : list)
        json.Add(ToJson(item));
    return json;
}

template <class List>
void AppendList(std::string& out, const List& list) {
    out += '[';
    bool isFirst = true;
    for (const typename List::value_type& item : list) {
        if (!std::exchange(isFirst, false))
            out += ',';
        AppendJson(out, item);
    }
    out += ']';
}
} // namespace Detail

template <class T>
struct Codec<std::optional<T>> : Detail::NullableCodec<std::optional<T>, T> {};
template <class T>
struct Codec<std::shared_ptr<T>> : Detail::NullableCodec<std::shared_ptr<T>, T> {};
template <class T>
struct Codec<std::unique_ptr<T>> : Detail::NullableCodec<std::unique_ptr<T>, T> {};

/// Null reads as empty.
template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Json& json, std::vector<T>& list, Decoder& decoder) {
        list.clear();
        if (json.IsNull())
            return;
        Json storage;
        for (const Json& element : decoder.Unfold(json, storage).Items()) {
            T item{};
            decoder.Read(std::to_string(list.size()), element, item);
            list.push_back(std::move(item));
        }
    }
    static Json Write(const std::vector<T>& list) { return Detail::WriteList(list); }
    static void Append(std::string& out, const std::vector<T>& list) { Detail::AppendList(out, list); }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
    static void Read(const Json& json, std::array<T, N>& list, Decoder& decoder) {
        Json storage;
        const Json& source = decoder.Unfold(json, storage);
        Detail::ExpectCount(source, N);
        for (std::size_t i = 0; i < N; ++i)
            decoder.Read(std::to_string(i), source.Items()[i], list[i]);
    }
    static Json Write(const std::array<T, N>& list) { return Detail::WriteList(list); }
    static void Append(std::string& out, const std::array<T, N>& list) { Detail::AppendList(out, list); }
};

/// A list of two.
template <class A, class B>
struct Codec<std::pair<A, B>> {
    static void Read(const Json& json, std::pair<A, B>& pair, Decoder& decoder) {
        Json storage;
        const Json& source = decoder.Unfold(json, storage);
        Detail::ExpectCount(source, 2);
        decoder.Read("0", source.Items()[0], pair.first);
        decoder.Read("1", source.Items()[1], pair.second);
    }
    static Json Write(const std::pair<A, B>& pair) { return Json().Add(ToJson(pair.first)).Add(ToJson(pair.second)); }
    static void Append(std::string& out, const std::pair<A, B>& pair) {
        out += '[';
        AppendJson(out, pair.first);
        out += ',';
        AppendJson(out, pair.second);
        out += ']';
    }
};

/// An object whose keys are texts, numbers or enumerator names. Null reads as empty.
template <class K, class V>
struct Codec<OrderedMap<K, V>> {
    static void Read(const Json& json, OrderedMap<K, V>& map, Decoder& decoder) {
        map.Clear();
        if (json.IsNull())
            return;
        Json storage;
        for (const Json::Member& member : decoder.Unfold(json, storage).Members()) {
            K key{};
            decoder.Read(member.key, Json(member.key), key);
            decoder.Read(member.key, member.value, map[key]);
        }
    }
    static Json Write(const OrderedMap<K, V>& map) {
        Json json = Json::Object();
        for (const auto& [key, value] : map)
            json.Members().push_back({KeyText(key), ToJson(value)});
        return json;
    }
    static void Append(std::string& out, const OrderedMap<K, V>& map) {
        out += '{';
        bool isFirst = true;
        for (const auto& [key, value] : map) {
            if (!std::exchange(isFirst, false))
                out += ',';
            if constexpr (DescribedEnum<K> || std::is_same_v<K, std::string>) {
                Json::AppendText(out, KeyText(key));
                out += ':';
            } else {
                Json::AppendIntegerName(out, static_cast<long long>(key));
            }
            AppendJson(out, value);
        }
        out += '}';
    }

private:
    static std::string KeyText(const K& key) {
        if constexpr (DescribedEnum<K>)
            return EnumName(key);
        else if constexpr (std::is_same_v<K, std::string>)
            return key;
        else
            return std::to_string(static_cast<long long>(key));
    }
};

/// The name or path of an object; empty for none.
template <class T>
struct Codec<Ref<T>> {
    static void Read(const Json& json, Ref<T>& ref, Decoder& decoder) {
        auto isTarget = [](Referable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        const bool isNone = json.IsNull() || json.AsString().empty();
        ref = isNone ? nullptr : dynamic_cast<T*>(decoder.Resolve(json.AsString(), isTarget));
    }
};
template <class T>
struct Codec<MaybeRef<T>> : Codec<Ref<T>> {};

} // namespace Engine
