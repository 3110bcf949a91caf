// `gaolwick-dev check`: everything that the code expects of the content. Each fault names its file and its row.
#pragma once

#include "engine/core/format.h"

#include <functional>
#include <vector>

namespace Dev {

class GameDriver;

class Faults {
public:
    /// Records a fault at `where` unless `holds`.
    template <class... Args>
    void Expect(bool holds, std::string_view where, std::string_view pattern, const Args&... args) {
        if (!holds)
            Add(std::string(where) + ": " + Engine::Format(pattern, args...));
    }
    /// Records what `action` throws.
    void Try(std::string_view where, const std::function<void()>& action);
    void Add(std::string fault);

    // Each of these records a fault when the thing named is missing.
    void ExpectTerm(std::string_view where, std::string_view term);
    void ExpectSprite(std::string_view where, std::string_view address);
    void ExpectTemplate(std::string_view where, std::string_view address);

    const std::vector<std::string>& List() const { return _faults; }

private:
    std::vector<std::string> _faults;
};

/// How a table's row is named in a fault. `table` is the end of the file's name, such as "prisonlevel".
std::string RowOf(std::string_view table, int id);

/// Checks the files of the asset package. It needs a running engine in which the game has not been started.
void CheckFiles(Faults& faults);
/// Enters each prison of a new game, and checks it as it starts and fully built.
void CheckPrisons(Faults& faults, GameDriver& game);

// The parts of `CheckFiles`.
void CheckTexts(Faults& faults);
void CheckAssets(Faults& faults);
void CheckTables(Faults& faults);
void CheckPrisonTables(Faults& faults);
void CheckTrialTables(Faults& faults);
void CheckOfficialBusiness(Faults& faults);
void CheckDispatch(Faults& faults);
void CheckCommerce(Faults& faults);
/// In the first prison of a new game, before anything is done.
void CheckGuides(Faults& faults);

} // namespace Dev
