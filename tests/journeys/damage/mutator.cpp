/*
 * Damages saves in two ways: as raw bytes, and as a JSON tree whose values are dropped, repeated,
 * renamed or replaced. A tree change first walks the whole document and groups every place by
 * field name, then draws a field, a place of it and a kind of change. All draws come from the
 * mutator's one seeded generator, so the order of calls decides the outcome. Two environment
 * variables set the amount of work and the seed.
 */
#include "journeys/damage/mutator.h"

#include "engine/core/strings.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace Damage {
namespace {

using Engine::Json;

// JSON has no literal for NaN or infinity, so these two stand as strings; 1e300 is a number, but
// too large for a float.
constexpr const char* kOddNumbers = R"([0, -1, 1, 2, 3, 4, 7, 25, 61, 99, 1000, -1000, 210111, 1000000000, -1000000000,
    1499999999, 2147483647, -2147483648, 4294967295, 0.5, -0.5, 1e-30, 9e11, -9e11, 3e38, 1e300, "NaN", "Infinity"])";
constexpr const char* kOddTexts = R"(["", "0001-01-01T00:00:00", "0001-01-01T00:00:01+14:00", "9999-12-31T23:59:59",
    "1970-01-01T00:00:00Z", "2031-01-01T09:00:00-99:99", "2029-01-01", "2030-02-30T00:00:00", "{0}{9}", "<b>\u0000"])";
constexpr const char* kOddValues = R"([null, true, 0, "x", [], {}, [0], [-1, 99, 99], [{}], [null], {"1": 1}, {"1": {}},
    {"-5": {}}, {"1": "9999-01-01T00:00:00"}, {"1": true, "99": true}])";

/// A member of an object or an item of a list.
struct Place {
    // Points into the document itself, so erasing or adding a member or item can leave it stale.
    // Places are therefore collected afresh for each change.
    Json* parent;
    std::size_t index;

    Json& Value() const { return parent->IsArray() ? parent->Items()[index] : parent->Members()[index].value; }
};

using PlacesByField = std::map<std::string, std::vector<Place>>;

void Collect(Json& value, const std::string& field, PlacesByField& places) {
    const std::size_t count = value.IsArray() ? value.Items().size() : value.IsObject() ? value.Members().size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        const std::string key = value.IsArray() ? std::to_string(index) : value.Members()[index].key;
        // List indices and integer keys share one name: in {"Dic": {"7": {}, "9": {}}} both
        // entries fall under "Dic[]", rather than counting as two fields.
        const std::string innerField = Engine::ParseInteger(key) ? field + "[]" : key;
        const Place place{&value, index};
        places[innerField].push_back(place);
        Collect(place.Value(), innerField, places);
    }
}

long long Setting(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text ? Engine::ParseInteger(text).value() : fallback;
}

} // namespace

int Rounds(int fullCount) {
    // Rounds down before the minimum applies: at 2 percent, 1000 gives 20 and 10 gives 0, raised
    // to 1.
    return std::max(1, static_cast<int>(fullCount * Setting("GAOLWICK_DAMAGE_PERCENT", 2) / 100));
}

std::uint64_t Seed() {
    return static_cast<std::uint64_t>(Setting("GAOLWICK_DAMAGE_SEED", 1));
}

std::string Differences(const Json& before, const Json& after, const std::string& path) {
    std::string lines;
    if (before.IsObject() && after.IsObject()) {
        for (const auto& [key, value] : after.Members())
            lines += Differences(before.Find(key) ? before[key] : Json(), value, path + "/" + key);
        // The loop above sees only keys that `after` still has, so lost ones need this second
        // pass.
        for (const auto& [key, value] : before.Members())
            lines += after.Find(key) ? "" : "\n" + path + "/" + key + " is gone";
    } else if (before.IsArray() && after.IsArray() && before.Items().size() == after.Items().size()) {
        for (std::size_t index = 0; index < after.Items().size(); ++index)
            lines += Differences(before.Items()[index], after.Items()[index], path + "/" + std::to_string(index));
    } else if (before != after) {
        lines = "\n" + path + " = " + after.Dump().substr(0, 60);
    }
    return lines;
}

std::string Mutator::MutateBytes(std::string bytes) {
    // 64 digits of Base64 are three whole blocks of the cipher, so such a cut or copy still decrypts.
    constexpr std::size_t kBlocks = 64;
    const bool isAligned = Below(2) == 0;
    // Aligned, the position is rounded down to a block: 130 becomes 128.
    const std::size_t at = Below(bytes.size()) / (isAligned ? kBlocks : 1) * (isAligned ? kBlocks : 1);
    const std::size_t length = isAligned ? kBlocks * (1 + Below(4)) : 1 + Below(kBlocks);
    switch (Below(5)) {
    case 0:
        bytes[at] = static_cast<char>(bytes[at] ^ 1 << Below(8));
        return bytes;
    case 1:
        // Near the end fewer bytes are removed than written, so the text can grow: at 192 of 200,
        // a length of 64 gives 256.
        return bytes.replace(at, length, length, static_cast<char>(Below(256)));
    case 2:
        return bytes.erase(at, length);
    case 3:
        return bytes.insert(at, bytes.substr(at, length));
    default:
        return bytes.substr(0, at);
    }
}

Json Mutator::MutateValues(Json document, int count) {
    for (int done = 0; done < count; ++done)
        MutateValue(document);
    return document;
}

void Mutator::MutateValue(Json& document) {
    PlacesByField fields;
    Collect(document, "", fields);
    // A bare value or an empty container has no places and stays as it is; the root itself is
    // never replaced.
    if (fields.empty())
        return;
    const std::vector<Place>& places = std::next(fields.begin(), Below(fields.size()))->second;
    const Place& place = places[Below(places.size())];
    Json& parent = *place.parent;
    const auto offset = static_cast<std::ptrdiff_t>(place.index);

    switch (Below(10)) {
    case 0:
        if (parent.IsArray())
            parent.Items().erase(parent.Items().begin() + offset);
        else
            parent.Members().erase(parent.Members().begin() + offset);
        break;
    case 1:
        // A list gets the item again at its end. An object's member keeps its value under a new
        // key, mostly a number's text, since the 0 passed in counts as the old value.
        if (parent.IsArray())
            parent.Add(place.Value());
        else
            parent.Members()[place.index].key = Replacement(0).Dump();
        break;
    case 2:
        // The explicit copy matters: a field can nest inside one of the same name, so the source
        // may lie within the value being overwritten.
        place.Value() = Json(places[Below(places.size())].Value());
        break;
    default:
        place.Value() = Replacement(place.Value());
    }
}

Json Mutator::Replacement(const Json& old) {
    // Seven times in eight a bool, number or text keeps its kind. Null, lists and objects always
    // draw from the mixed values, and a draw may equal the old value.
    const bool keepsKind = Below(8) > 0;
    if (keepsKind && old.IsBool())
        return !old.AsBool();
    const char* const list = keepsKind && old.IsNumber()   ? kOddNumbers
                             : keepsKind && old.IsString() ? kOddTexts
                                                           : kOddValues;
    const Json choices = Json::Parse(list);
    return choices.Items()[Below(choices.Items().size())];
}

} // namespace Damage
