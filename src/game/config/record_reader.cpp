/*
 * Checks the kind of each JSON value before converting it, and turns a mismatch into a
 * TableFormatError that names the table, row and key. Enter extends _path and its caller pops it
 * once the value is read, so the path matches the reader's position when Fail builds its message.
 * Values whose concrete type varies go through ReadOneOf, which picks the type by "$type" and
 * hands over to the header's field-by-field Read.
 */
#include "game/config/record_reader.h"

#include "engine/core/format.h"
#include "game/config/records/actor_records.h"
#include "game/config/records/trial_flow_records.h"
#include "game/config/table.h"

#include <cmath>
#include <limits>

namespace Cfg::Gaolwick {

using Engine::Json;

// Steps are joined by dots and list items count from 0, as in "row 3, key level_info.0.IQ". Before
// the first NextRow the row is left out.
void RecordReader::Fail(const std::string& fault) const {
    std::string place = "Table " + _fileName;
    if (_row > 0)
        place += Engine::Format(", row {0}", _row);
    std::string key;
    for (const std::string& step : _path)
        key += key.empty() ? step : "." + step;
    if (!key.empty())
        place += ", key " + key;
    throw TableFormatError(place + ": " + fault);
}

void RecordReader::Expect(bool isRightKind, const char* expected, const Json& found) const {
    if (isRightKind)
        return;
    const std::string what = found.IsNull()     ? "nothing"
                             : found.IsArray()  ? "a list"
                             : found.IsObject() ? "an object"
                                                : found.Dump();
    Fail(Engine::Format("expected {0}, found {1}", expected, what));
}

const std::vector<Json>& RecordReader::Items(const Json& json) const {
    Expect(json.IsArray(), "a list", json);
    return json.Items();
}

const Json& RecordReader::Enter(const Json& object, std::string_view key) {
    // A missing key reads as null, so a required field fails with "found nothing" while an
    // optional one stays empty.
    static const Json kAbsent;
    Expect(object.IsObject(), "an object", object);
    const Json* value = object.Find(key);
    _path.emplace_back(key);
    return value ? *value : kAbsent;
}

void RecordReader::Read(const Json& json, int& value) {
    Expect(json.IsNumber(), "a number", json);
    const double whole = std::trunc(json.AsNumber());
    // Must precede the cast: converting an out-of-range double to int is undefined.
    Expect(whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max(), "a 32-bit integer",
           json);
    value = static_cast<int>(whole);
}

void RecordReader::Read(const Json& json, std::optional<int>& value) {
    if (!json.IsNull())
        Read(json, value.emplace());
}

void RecordReader::Read(const Json& json, float& value) {
    Expect(json.IsNumber(), "a number", json);
    Expect(std::abs(json.AsNumber()) <= std::numeric_limits<float>::max(), "a 32-bit number", json);
    value = static_cast<float>(json.AsNumber());
}

void RecordReader::Read(const Json& json, bool& value) {
    Expect(json.IsBool(), "true or false", json);
    value = json.AsBool();
}

void RecordReader::Read(const Json& json, std::string& value) {
    Expect(json.IsString(), "a text", json);
    value = json.AsString();
}

template <class... Kinds, class Base>
void RecordReader::ReadOneOf(const Json& json, std::shared_ptr<Base>& value) {
    const Json& typeName = Enter(json, "$type");
    Expect(typeName.IsString() && ((typeName.AsString() == Kinds::kTypeName) || ...), "the name of a kind", typeName);
    // Popped before the fields are read, or their faults would be reported under "$type".
    _path.pop_back();

    const auto readIfNamed = [&]<class Kind>(std::type_identity<Kind>) {
        if (typeName.AsString() != Kind::kTypeName)
            return;
        const auto record = std::make_shared<Kind>();
        // Kind is the concrete type here, so the fields it inherits and its own are both read.
        Read(json, *record);
        value = record;
    };
    (readIfNamed(std::type_identity<Kinds>()), ...);
}

void RecordReader::Read(const Json& json, std::shared_ptr<ActorData>& value) {
    // A new concrete kind must be listed here and in ToString; a name not listed is refused.
    ReadOneOf<Prisoner, Jailer, FactotumActor, CookActor, DoctorActor, CommonActor>(json, value);
}

void RecordReader::Read(const Json& json, std::shared_ptr<TrialCaseCommand>& value) {
    ReadOneOf<CaseCommand_RunActorLine, CaseCommand_OpenOptionGroup, CaseCommand_CheckOptionSelect,
              CaseCommand_EnterMiniGame, CaseCommand_TrialResult, CaseCommand_CaptureActor>(json, value);
}

} // namespace Cfg::Gaolwick
