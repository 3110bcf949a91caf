// One data table: its rows in file order, and by key. Rows never move or change once the game has started, so they may
// be kept as raw pointers.
#pragma once

#include "engine/core/error.h"
#include "game/config/fwd.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Cfg::Gaolwick {

/// A table's file does not have the expected form. The text names the table, the row and the key.
class TableFormatError : public Engine::Error {
public:
    using Error::Error;
};

namespace Detail {
[[noreturn]] void ThrowNoSuchRow(const std::string& table, const char* namedBy, int number);
} // namespace Detail

template <class Row, class Key = int>
class Table {
public:
    const std::vector<Row>& DataList() const { return _rows; }
    int Count() const { return static_cast<int>(_rows.size()); }
    bool Contains(Key key) const { return _positions.contains(static_cast<int>(key)); }

    /// Null when no row has the key.
    const Row* GetOrDefault(Key key) const {
        const auto found = _positions.find(static_cast<int>(key));
        return found == _positions.end() ? nullptr : &_rows[found->second];
    }

    /// Throws when no row has the key.
    const Row& GetById(Key key) const {
        const Row* row = GetOrDefault(key);
        if (!row)
            Detail::ThrowNoSuchRow(_name, "key", static_cast<int>(key));
        return *row;
    }

    /// The row at a position of the file, from 0. Throws outside the table.
    const Row& Item(int index) const {
        if (index < 0 || index >= Count())
            Detail::ThrowNoSuchRow(_name, "position", index);
        return _rows[index];
    }

private:
    friend class Tables;

    std::string _name;
    std::vector<Row> _rows;
    std::unordered_map<int, std::size_t> _positions;
};

} // namespace Cfg::Gaolwick
