// A manager keeps what it saves in a described struct of its own, whose members are named as the members of the record
// that hold them, and copies it by that description:
//
//     struct Saved {
//         int Gem = 0;
//         FIELDS(Gem)
//     } _saved;
//
//     void Load(const GameRecord& record) { SavedFields::Read(record, _saved); }
//     void Save(GameRecord& record) const { SavedFields::Write(_saved, record); }
//
// The record may be a `GameRecord` or a prison's `GameLevelRecordData`. A name that the record lacks, or that has
// another type there, throws.
#pragma once

#include "engine/core/error.h"
#include "engine/core/fields.h"

#include <string>
#include <type_traits>

namespace Gaolwick::SavedFields {
namespace Detail {

/// Calls `copy(partMember, recordMember)` for each member of the part.
template <class Part, class Record, class Copy>
void Pair(Part& part, Record& record, Copy copy) {
    part.VisitFields([&record, &copy](std::string_view name, auto& mine) {
        bool isFound = false;
        record.VisitFields([&](std::string_view key, auto& theirs) {
            if (isFound || key != name)
                return;
            isFound = true;
            if constexpr (std::is_same_v<decltype(mine), decltype(theirs)>)
                copy(mine, theirs);
            else
                throw Engine::Error("The saved member " + std::string(name) + " has another type in the record");
        });
        if (!isFound)
            throw Engine::Error("The record has no member " + std::string(name));
    });
}

} // namespace Detail

template <Engine::Described Part, Engine::Described Record>
void Write(const Part& part, Record& record) {
    Detail::Pair(const_cast<Part&>(part), record, [](const auto& mine, auto& theirs) { theirs = mine; });
}

template <Engine::Described Record, Engine::Described Part>
void Read(const Record& record, Part& part) {
    Detail::Pair(part, const_cast<Record&>(record), [](auto& mine, const auto& theirs) { mine = theirs; });
}

} // namespace Gaolwick::SavedFields
