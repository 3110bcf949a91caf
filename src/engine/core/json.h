// A JSON value that is cheap to include. Object members keep their order.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class Json {
public:
    enum class Kind : std::uint8_t { Null, Bool, Integer, Number, String, Array, Object };
    struct Member;

    Json();
    Json(std::nullptr_t);
    Json(bool value);
    Json(long long value);
    template <std::integral T>
    Json(T value) : Json(static_cast<long long>(value)) {}
    /// Keeps the shortest decimal that reads back as this float, so 0.1f is written as 0.1.
    Json(float value);
    Json(double value);
    Json(std::string value);
    Json(std::string_view value);
    Json(const char* value);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(const Json&);
    Json& operator=(Json&&) noexcept;
    ~Json();

    static Json Array();
    static Json Object();

    /// Throws an `Error` that names `source`, the line and the fault.
    static Json Parse(std::string_view text, std::string_view source = "JSON");
    /// On one line, or indented by two blanks. Numbers that JSON cannot hold are written as "NaN" and "Infinity".
    std::string Dump(bool indented = false) const;
    /// `Dump()`, on one line, at the end of `out`.
    void AppendTo(std::string& out) const;

    /// The pieces of the compact text, for writers that make it without building the values first.
    static void AppendText(std::string& out, std::string_view text);
    static void AppendInteger(std::string& out, long long number);
    static void AppendNumber(std::string& out, double number);
    /// `AppendNumber(out, Json(number).AsNumber())`, without building the value.
    static void AppendFloat(std::string& out, float number);
    /// The name of an object's member and its colon, after a comma unless it is the first.
    static void AppendMemberName(std::string& out, std::string_view name, bool isFirst);
    /// A number as the name of a member, in quotes, and its colon.
    static void AppendIntegerName(std::string& out, long long number);

    Kind GetKind() const { return _kind; }
    bool IsNull() const { return _kind == Kind::Null; }
    bool IsBool() const { return _kind == Kind::Bool; }
    bool IsInteger() const { return _kind == Kind::Integer; }
    bool IsNumber() const { return _kind == Kind::Integer || _kind == Kind::Number; }
    bool IsString() const { return _kind == Kind::String; }
    bool IsArray() const { return _kind == Kind::Array; }
    bool IsObject() const { return _kind == Kind::Object; }

    /// Each of these throws when the value is of another kind.
    bool AsBool() const;
    long long AsInteger() const;
    double AsNumber() const;
    const std::string& AsString() const;
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();

    /// Null when this is no object or has no such member.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    /// Throws when there is no such member.
    const Json& operator[](std::string_view key) const;

    /// Adds or replaces a member. A null value becomes an object first.
    Json& Set(std::string_view key, Json value);
    /// Appends an item. A null value becomes an array first.
    Json& Add(Json item);

    bool operator==(const Json& other) const;

private:
    void Expect(bool isRightKind, const char* expected) const;

    /// What the kind needs and no more, since a table's file holds tens of thousands of values. A truth value is held
    /// as a whole number.
    using Value = std::variant<std::monostate, long long, double, std::string, std::vector<Json>, std::vector<Member>>;

    Kind _kind = Kind::Null;
    Value _value;
};

struct Json::Member {
    std::string key;
    Json value;

    bool operator==(const Member&) const = default;
};

} // namespace Engine
