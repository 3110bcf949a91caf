/*
 * Gathers the faults of the game's content as text and runs the checks that find them.
 * `CheckFiles` opens the assets, has the texts checked, loads the tables and then passes one
 * `Faults` through the other checks, which read those tables. A failed expectation is recorded and
 * the run goes on, while an exception becomes a fault in the nearest `Try` around it.
 */
#include "dev/check/check.h"

#include "engine/assets/assets.h"
#include "engine/assets/sprite.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"

namespace Dev {

void Faults::Add(std::string fault) {
    if (std::ranges::find(_faults, fault) == _faults.end())
        _faults.push_back(std::move(fault));
}

void Faults::Try(std::string_view where, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        // A message that already opens with the place is kept as it is: at "Row 3", "Row 3: bad"
        // stays, while "bad" becomes "Row 3: bad".
        const std::string fault = error.what();
        Add(fault.starts_with(where) ? fault : std::string(where) + ": " + fault);
    }
}

void Faults::ExpectTerm(std::string_view where, std::string_view term) {
    Expect(Gaolwick::Loc::HasTerm(term), where, "there is no text for the term \"{0}\"", term);
}

void Faults::ExpectSprite(std::string_view where, std::string_view address) {
    Try(where, [&] { Expect(Engine::Sprite::Exists(address), where, "there is no picture \"{0}\"", address); });
}

void Faults::ExpectTemplate(std::string_view where, std::string_view address) {
    Try(where, [&] {
        Expect(Engine::Template(std::string(address)).Exists(), where, "there is no template \"{0}\"", address);
    });
}

std::string RowOf(std::string_view table, int id) {
    return Engine::Format("data/gaolwick_tb{0}.json, row {1}", table, id);
}

void CheckFiles(Faults& faults) {
    // An exception that leaves one of these checks also skips the ones after it.
    faults.Try("The asset package", [&] {
        Engine::Assets::Open();
        CheckTexts(faults);
        Gaolwick::Loc::UseFolder("en");
        Gaolwick::TableManager::Init();
        CheckTables(faults);
        CheckPrisonTables(faults);
        CheckTrialTables(faults);
        CheckOfficialBusiness(faults);
        CheckDispatch(faults);
        CheckCommerce(faults);
        CheckAssets(faults);
    });
}

} // namespace Dev
