// Reads table records from JSON. It is stricter than the engine's decoder: keys are exact and required, and no kind of
// value stands in for another. Keys that no field names are passed over, so a file may carry notes.
#pragma once

#include "engine/core/json.h"
#include "game/config/record.h"

#include <memory>

namespace Cfg::Gaolwick {

struct TrialCaseCommand;

class RecordReader {
public:
    explicit RecordReader(std::string fileName) : _fileName(std::move(fileName)) {}

    void NextRow() { ++_row; }

    /// Throws a TableFormatError that says where the reader is.
    [[noreturn]] void Fail(const std::string& fault) const;

    const std::vector<Engine::Json>& Items(const Engine::Json& json) const;

    /// A fraction is dropped.
    void Read(const Engine::Json& json, int& value);
    void Read(const Engine::Json& json, std::optional<int>& value);
    void Read(const Engine::Json& json, float& value);
    void Read(const Engine::Json& json, bool& value);
    void Read(const Engine::Json& json, std::string& value);
    void Read(const Engine::Json& json, std::shared_ptr<ActorData>& value);
    void Read(const Engine::Json& json, std::shared_ptr<TrialCaseCommand>& value);

    /// Any number is taken, also one that names no enumerator.
    template <Engine::DescribedEnum Enum>
    void Read(const Engine::Json& json, Enum& value) {
        int number = 0;
        Read(json, number);
        value = static_cast<Enum>(number);
    }

    template <class T>
    void Read(const Engine::Json& json, std::vector<T>& list) {
        for (const Engine::Json& item : Items(json)) {
            _path.push_back(std::to_string(list.size()));
            Read(item, list.emplace_back());
            _path.pop_back();
        }
    }

    template <Engine::Described Record>
    void Read(const Engine::Json& json, Record& record) {
        // A key depends on the field and the record's type alone, so each is spelt once, not again for every row.
        static const std::vector<std::string> keys = KeysOf<Record>();
        std::size_t field = 0;
        record.VisitFields([&](std::string_view, auto& value) {
            Read(Enter(json, keys[field++]), value);
            _path.pop_back();
        });
    }

private:
    /// The keys of the record's fields, in their order.
    template <class Record>
    static std::vector<std::string> KeysOf() {
        KeySpelling spelling;
        if constexpr (requires { Record::kKeys; })
            spelling = Record::kKeys;
        std::vector<std::string> keys;
        Record{}.VisitFields([&](std::string_view field, auto&) { keys.push_back(KeyOfField(field, spelling)); });
        return keys;
    }

    /// Adds `key` to the path and gives its value, which is null when it is absent.
    const Engine::Json& Enter(const Engine::Json& object, std::string_view key);
    void Expect(bool isRightKind, const char* expected, const Engine::Json& found) const;

    /// Reads the one of `Kinds` that "$type" names.
    template <class... Kinds, class Base>
    void ReadOneOf(const Engine::Json& json, std::shared_ptr<Base>& value);

    std::string _fileName;
    int _row = 0;
    std::vector<std::string> _path;
};

} // namespace Cfg::Gaolwick
