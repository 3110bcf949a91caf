/*
 * Turns JSON into engine values and back for the types whose codecs need no template, and does the
 * shared work behind the templated ones. A codec asks the decoder for numbers, lists or nested
 * values, and the decoder's named Read runs the codec of the member's type inside a Step. The
 * rules given at construction decide how forgiving this is: Unfold, KeyMatches and ReadFields test
 * them. The steps share a stack of open names, which the innermost turns into a path when an
 * exception passes; Rethrow puts that path into the message and clears it.
 */
#include "engine/core/codec.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>
#include <utility>

namespace Engine {
namespace {

// Takes float and not double, since the tree keeps a float as its shortest decimal: 0.1f is
// written as 0.1, not as 0.10000000149.
Json WriteFloats(std::initializer_list<float> values) {
    Json json;
    for (const float value : values)
        json.Add(value);
    return json;
}

// The offset in force now, as the difference of the run's two clock readings. It is applied to
// every date, whatever season that date falls in. Without a clock it is zero.
TimeSpan LocalUtcOffset() {
    const auto* clock = ExistingRunState<Detail::FrameClock>();
    return clock ? clock->now - clock->utcNow : TimeSpan();
}

/// The zone at the end of a well-formed date-time, if it names one.
std::optional<TimeSpan> StatedUtcOffset(std::string_view text) {
    if (text.ends_with('Z'))
        return TimeSpan();
    // The search starts at the first colon, past the hyphens of the date. A date alone has no
    // colon, so nothing is found.
    const std::size_t sign = text.find_first_of("+-", text.find(':'));
    if (sign == text.npos)
        return std::nullopt;
    // "-05:30" gives 5 * 60 + 30 = 330 minutes, negated below. The fixed positions rely on
    // DateTime::Parse having accepted the text first.
    const long long minutes =
        ParseInteger(text.substr(sign + 1, 2)).value_or(0) * 60 + ParseInteger(text.substr(sign + 4, 2)).value_or(0);
    return TimeSpan{(text[sign] == '-' ? -minutes : minutes) * TimeSpan::kTicksPerMinute};
}

} // namespace

// The count of exceptions in flight lets the destructor tell an unwinding that began inside this
// step from one already under way. The name is only viewed, so its text must outlive the step.
Decoder::Step::Step(Decoder& decoder, std::string_view name)
    : _decoder(decoder), _exceptions(std::uncaught_exceptions()) {
    decoder._openNames.push_back(name);
}

// Unwinding destroys the innermost step first, while the stack still holds every name, so that
// step writes the whole path, such as "items.3.size". The outer ones find it written and only take
// their names off.
Decoder::Step::~Step() {
    if (std::uncaught_exceptions() > _exceptions && _decoder._failedPath.empty())
        for (const std::string_view name : _decoder._openNames)
            _decoder._failedPath.append(_decoder._failedPath.empty() ? "" : ".").append(name);
    _decoder._openNames.pop_back();
}

// Takes the path out of the decoder, so that the next document starts without one. It is empty
// when the fault lies in the outermost value, and the message then leaves it out.
void Decoder::Rethrow(const std::exception& error, std::string_view source) {
    const std::string path = std::exchange(_failedPath, {});
    throw Error(Format(path.empty() ? "{0}: {2}" : "{0}: {1}: {2}", source, path, error.what()));
}

// Codec<Ref> asks only for names that are not empty, so a null or empty reference still reads as
// none with this base class.
Referable* Decoder::Resolve(std::string_view, TargetTest) {
    throw Error("only a template or a scene can refer to an object");
}

bool Decoder::ReadBool(const Json& json) const {
    if (json.IsString() && (json.AsString() == "true" || json.AsString() == "false"))
        return json.AsString() == "true";
    return json.AsBool();
}

// A number such as 3.0 counts as whole. The 1e18 bound keeps the cast within long long, and NaN
// fails that comparison; what is neither spelled nor whole is left to AsInteger.
long long Decoder::ReadInteger(const Json& json, long long min, long long max) const {
    std::optional<long long> value;
    if (json.IsString())
        value = ParseInteger(Trim(json.AsString()));
    else if (json.GetKind() == Json::Kind::Number && std::abs(json.AsNumber()) < 1e18 &&
             std::trunc(json.AsNumber()) == json.AsNumber())
        value = static_cast<long long>(json.AsNumber());
    const long long whole = value ? *value : json.AsInteger();
    if (whole < min || whole > max)
        throw Error(Format("{0} is outside {1}..{2}", whole, min, max));
    return whole;
}

// A text may spell the number under either rules. Only finite values are held to the limit;
// ReadFloats passes float's maximum, so that its narrowing cast stays in range.
double Decoder::ReadNumber(const Json& json, double largest) const {
    const std::optional<double> spelled = json.IsString() ? ParseNumber(Trim(json.AsString())) : std::nullopt;
    const double value = spelled ? *spelled : json.AsNumber();
    if (std::isfinite(value) && std::abs(value) > largest)
        throw Error(json.Dump() + " is too large");
    return value;
}

// A number, or a text that spells one, is bound only by the range of int and need not belong to an
// enumerator. An enum that is not described comes with an empty list, so every name is refused.
int Decoder::ReadEnum(const Json& json, std::span<const Enumerator> enumerators) const {
    if (!json.IsString() || ParseInteger(json.AsString()))
        return static_cast<int>(ReadInteger(json, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    if (const std::optional<int> value = Detail::EnumeratorValue(enumerators, json.AsString()))
        return *value;
    std::string known;
    for (const Enumerator& enumerator : enumerators)
        known.append(" ").append(enumerator.name);
    throw Error(Format("\"{0}\" is none of:{1}", json.AsString(), known));
}

void Decoder::ReadFloats(const Json& json, float* values, std::size_t count) const {
    auto read = [this](const Json& number) {
        return static_cast<float>(ReadNumber(number, std::numeric_limits<float>::max()));
    };
    Json storage;
    const Json& source = Unfold(json, storage);
    // A list of one serves every index, as i % 1 is 0. Any other length must equal the count, or
    // the modulo below would quietly repeat elements.
    if (source.IsArray() && source.Items().size() != 1)
        Detail::ExpectCount(source, count);
    for (std::size_t i = 0; i < count; ++i) {
        if (source.IsObject())
            values[i] = read(source[std::string_view("xyzw").substr(i, 1)]);
        else
            values[i] = read(source.IsArray() ? source.Items()[i % source.Items().size()] : source);
    }
}

// The result refers to either argument, so both must outlive its use. "1 2 3" becomes a list of
// three texts, which ReadNumber then parses one by one.
const Json& Decoder::Unfold(const Json& json, Json& storage) const {
    if (!IsAuthored() || !json.IsString())
        return json;
    const std::string_view text = Trim(json.AsString());
    if (text.starts_with('[') || text.starts_with('{'))
        return storage = Json::Parse(text, "the value's line");
    storage = Json::Array();
    for (const std::string_view word : Split(text, " \t\r\n"))
        storage.Add(word);
    return storage;
}

bool Decoder::KeyMatches(std::string_view key, std::string_view field) const {
    return IsAuthored() ? SameName(key, field) : key == field;
}

// The first match wins; null means there is none. The pointer leads into the object and must not
// outlive it.
const Json* Decoder::FindField(const Json& object, std::string_view field) const {
    for (const Json::Member& member : object.Members())
        if (KeyMatches(member.key, field))
            return &member.value;
    return nullptr;
}

void Detail::ThrowUnknownKey(std::string_view key) {
    throw Error(Format("there is no field \"{0}\"", key));
}

void Detail::ExpectCount(const Json& list, std::size_t count) {
    if (list.Items().size() != count)
        throw Error(Format("expected {0} values, found {1}", count, list.Items().size()));
}

// Goes by the members of the document, not by the fields: a missing key touches nothing, and a
// repeated one is read again over the first.
void Detail::ReadFields(const Json& json, std::span<ErasedField> fields, Decoder& decoder) {
    Json storage;
    for (const Json::Member& member : decoder.Unfold(json, storage).Members()) {
        // The exact name is tried first, so that a loosely equal field earlier in the list cannot
        // take the value.
        auto field = std::ranges::find(fields, member.key, &ErasedField::name);
        if (field == fields.end() && decoder.IsAuthored())
            field = std::ranges::find_if(fields, [&](const ErasedField& f) { return SameName(member.key, f.name); });
        // Read opens a step for the key, while an unknown key is thrown outside one: the path then
        // ends at the object that holds it.
        if (field != fields.end())
            decoder.Read(member.key, member.value, *field);
        else if (decoder.IsAuthored())
            ThrowUnknownKey(member.key);
    }
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    // Eight hex digits just fill 32 bits. Parsing stops at the first character that is no hex
    // digit, so "#12345G" ends short of the last one and is refused.
    std::uint32_t rgba = 0;
    const char* const last = text.data() + text.size();
    if (std::from_chars(text.data() + 1, last, rgba, 16).ptr != last)
        return std::nullopt;
    // Six digits move up a byte to make room for an opaque alpha: "#FF8000" becomes 0xFF8000FF,
    // which gives 1, 128 / 255, 0 and 1.
    if (text.size() == 7)
        rgba = rgba << 8 | 0xff;
    auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void Codec<std::string>::Read(const Json& json, std::string& value, Decoder&) {
    value = json.IsNull() ? "" : json.AsString();
}
Json Codec<std::string>::Write(const std::string& value) {
    return value;
}

void Codec<Json>::Read(const Json& json, Json& value, Decoder&) {
    value = json;
}
Json Codec<Json>::Write(const Json& value) {
    return value;
}

void Codec<DateTime>::Read(const Json& json, DateTime& value, Decoder&) {
    const std::optional<DateTime> time = DateTime::Parse(json.AsString());
    if (!time)
        throw Error(json.Dump() + " is no date-time");
    // A time that was written in another zone, or before a change to summer time, is the same instant here.
    const std::optional<TimeSpan> offset = time->IsNone() ? std::nullopt : StatedUtcOffset(json.AsString());
    // Where local time is two hours ahead of UTC, 12:00:00Z becomes 14:00. A time without a zone
    // counts as local already.
    value = offset ? *time + (LocalUtcOffset() - *offset) : *time;
}
Json Codec<DateTime>::Write(const DateTime& value) {
    if (value.IsNone())
        return value.ToIso();
    const TimeSpan offset = LocalUtcOffset();
    // The sign comes from the ticks, because an offset of minus half an hour has no whole hour to
    // carry it.
    return Format("{0}{1}{2:D2}:{3:D2}", value.ToIso(), offset.ticks < 0 ? "-" : "+", std::abs(offset.Hours()),
                  std::abs(offset.Minutes()));
}

void Codec<TimeSpan>::Read(const Json& json, TimeSpan& value, Decoder& decoder) {
    value = TimeSpan::FromSeconds(decoder.ReadNumber(json));
}
Json Codec<TimeSpan>::Write(const TimeSpan& value) {
    return value.TotalSeconds();
}

void Codec<Vec2>::Read(const Json& json, Vec2& value, Decoder& decoder) {
    float v[2];
    decoder.ReadFloats(json, v, 2);
    value = {v[0], v[1]};
}
Json Codec<Vec2>::Write(const Vec2& value) {
    return WriteFloats({value.x, value.y});
}

void Codec<Vec3>::Read(const Json& json, Vec3& value, Decoder& decoder) {
    float v[3];
    decoder.ReadFloats(json, v, 3);
    value = {v[0], v[1], v[2]};
}
Json Codec<Vec3>::Write(const Vec3& value) {
    return WriteFloats({value.x, value.y, value.z});
}

void Codec<Vec4>::Read(const Json& json, Vec4& value, Decoder& decoder) {
    float v[4];
    decoder.ReadFloats(json, v, 4);
    value = {v[0], v[1], v[2], v[3]};
}
Json Codec<Vec4>::Write(const Vec4& value) {
    return WriteFloats({value.x, value.y, value.z, value.w});
}

// Goes through the Vec3 codec, so a single number sets all three angles.
void Codec<Quat>::Read(const Json& json, Quat& value, Decoder& decoder) {
    Vec3 degrees;
    decoder.Read(json, degrees);
    value = FromEuler(degrees);
}
Json Codec<Quat>::Write(const Quat& value) {
    return ToJson(ToEuler(value));
}

void Codec<Color>::Read(const Json& json, Color& value, Decoder& decoder) {
    if (json.IsString() && json.AsString().starts_with('#')) {
        const std::optional<Color> color = ParseColor(json.AsString());
        if (!color)
            throw Error(json.Dump() + " is no colour; write #RRGGBB or #RRGGBBAA");
        value = *color;
        return;
    }
    Json storage;
    const Json& list = decoder.Unfold(json, storage);
    // Alpha stays 1 unless the list has four elements. A list of one, as from the authored text
    // "0.5", gives its number to the three colour channels only.
    float v[4] = {1, 1, 1, 1};
    decoder.ReadFloats(list, v, list.Items().size() == 4 ? 4 : 3);
    value = {v[0], v[1], v[2], v[3]};
}
Json Codec<Color>::Write(const Color& value) {
    return WriteFloats({value.r, value.g, value.b, value.a});
}

void Codec<Rect>::Read(const Json& json, Rect& value, Decoder& decoder) {
    Vec4 corners;
    decoder.Read(json, corners);
    value = {{corners.x, corners.y}, {corners.z, corners.w}};
}
Json Codec<Rect>::Write(const Rect& value) {
    return WriteFloats({value.min.x, value.min.y, value.max.x, value.max.y});
}

void Codec<Bounds>::Read(const Json& json, Bounds& value, Decoder& decoder) {
    // Both start at zero and not at the old bounds, so here a missing key resets its part.
    Vec3 center{0}, size{0};
    Detail::ErasedField fields[] = {Detail::ErasedField::Of("center", center), Detail::ErasedField::Of("size", size)};
    Detail::ReadFields(json, fields, decoder);
    value = Bounds::FromCenterSize(center, size);
}
Json Codec<Bounds>::Write(const Bounds& value) {
    return Json().Set("center", ToJson(value.Center())).Set("size", ToJson(value.Size()));
}

} // namespace Engine
