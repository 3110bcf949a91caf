/*
 * Fills the requirement cells of an officer level from one table, which ties each condition to its
 * term, its field in the level record and the account's getter. The scroller walks the table,
 * hides the cells whose requirement is not above zero and has the others look up the same entry by
 * type. Table, enum, child cells and sprites must therefore keep the same order.
 */
#include "game/ui/main/pages/officer/officer_conditions.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/config/records/officer_records.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/ui_config.h"

namespace Gaolwick {

REGISTER_COMPONENT(OfficerConditionCellView);
REGISTER_COMPONENT(OfficerConditionScroller);

namespace {

// Member pointers let the same code read any condition: `required` picks a field of the level,
// `held` a getter of the account.
struct Condition {
    const char* term;
    int PrisonOfficerLevelInfo::*required;
    int (AccountManager::*held)() const;
};

/// By condition type.
constexpr Condition kConditions[] = {
    {"official_exp", &PrisonOfficerLevelInfo::Exp, &AccountManager::OfficerExp},
    {"official_prisoner_moralize", &PrisonOfficerLevelInfo::PrisonerNeeded, &AccountManager::OfficerPrisonerMoralize},
    {"official_case", &PrisonOfficerLevelInfo::CaseNeeded, &AccountManager::OfficerCase},
};

} // namespace

void OfficerConditionCellView::SetData(const PrisonOfficerLevelInfo& level, OfficerConditionType type) {
    const auto index = static_cast<std::size_t>(type);
    const Condition& condition = kConditions[index];
    const AccountManager& account = *AccountManager::Instance();
    const int required = level.*condition.required;
    // At officer level 5, a level 3 that asks for 200 shows 200/200 in green, whatever the account
    // holds now. The player's own level and those above it show the live count.
    const int held = level.Id < account.OfficerLevel() ? required : (account.*condition.held)();

    _icon->SetSprite(_sprites.at(index));
    _labelText->SetTerm(condition.term);
    _valueText->SetText(Engine::Format("{0}/{1}", held, required));
    _valueText->SetColor(held < required ? UIConfig::Instance().commonRed : UIConfig::Instance().commonGreen);
}

void OfficerConditionScroller::SetData(const PrisonOfficerLevelInfo& level) {
    for (int index = 0; index < std::ssize(kConditions); ++index) {
        Engine::SceneObject& cell = Object().Child(index);
        const bool isRequired = level.*kConditions[index].required > 0;
        cell.SetActive(isRequired);
        if (isRequired)
            cell.GetComponent<OfficerConditionCellView>()->SetData(level, static_cast<OfficerConditionType>(index));
    }
}

} // namespace Gaolwick
