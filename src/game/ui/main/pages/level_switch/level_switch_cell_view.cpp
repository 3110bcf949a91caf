/*
 * Fills one cell of the prison list and starts the switch to the prison shown there. SetData keeps
 * the record and draws either a placeholder, for a null record, or the prison with its access
 * state. Entry needs both a place in the configured open list and a high enough officer level. The
 * click handler tests the two separately, because each refusal gets a different answer.
 */
#include "game/ui/main/pages/level_switch/level_switch_cell_view.h"

#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/pages/level_switch/level_switch_window.h"

namespace Gaolwick {

REGISTER_COMPONENT(LevelSwitchCellView);

namespace {

bool IsOpen(const PrisonLevelInfo& prison) {
    return std::ranges::count(GameConfig::Instance().OpenLevelList, prison.Id) > 0;
}

bool IsWithinRank(const PrisonLevelInfo& prison) {
    return AccountManager::Instance()->OfficerLevel() >= prison.PlayerLevel;
}

std::string RequiredTitle(const PrisonLevelInfo& prison) {
    return Loc::GetText(prison.PlayerLevel_Ref->Name);
}

} // namespace

void LevelSwitchCellView::SetData(const PrisonLevelInfo* prison) {
    // The pointer is kept, not a copy, so the record must live as long as the cell may draw it or
    // be clicked.
    _data = prison;
    // A null record is never the current prison, so both _btnNow and _btnGo are hidden for it.
    const bool isCurrent = prison && prison->Id == GameLevelManager::Instance()->CurrentGameLevelId;
    _imageIcon->Object().SetActive(prison != nullptr);
    _imageIconNotVaild->SetActive(prison == nullptr);
    _btnNow->SetActive(isCurrent);
    _btnGo->Object().SetActive(prison && !isCurrent);
    if (!prison) {
        ShowPlaceholder();
        return;
    }
    _textName->SetTerm(prison->Name);
    _textDesc->SetTerm(prison->Description);
    _imageIcon->AsyncSetSprite(prison->Icon);
    ShowAccess();
}

void LevelSwitchCellView::OnCreate() {
    _btnGo->onClick.Add(this, &LevelSwitchCellView::OnSwitchLevel);
}

void LevelSwitchCellView::ShowPlaceholder() {
    _textName->SetTerm("level_future_name");
    _textDesc->SetTerm("level_future_description");
    _textUnlock->SetTerm("ui_not_open");
    _lockPanel->SetActive(true);
}

void LevelSwitchCellView::ShowAccess() {
    const bool canEnter = IsOpen(*_data) && IsWithinRank(*_data);
    // The level is looked up just for a prison that can be entered, since the && stops before the
    // call otherwise.
    const bool hasEntered = canEnter && GameLevelManager::Instance()->GetGameLevel(_data->Id).HasEntered;
    _btnGo->GetComponent<Engine::Image>()->SetGreyed(!canEnter);
    _lockPanel->SetActive(!canEnter);
    _redPoint->SetActive(canEnter && !hasEntered);
    if (canEnter) {
        _textUnlock->SetTerm("ui_unlocked");
        _btnGoText->SetTerm(hasEntered ? "ui_goto" : "ui_new");
    } else {
        _textUnlock->SetText(Loc::GetModelText("ui_need_official_to_unlock", RequiredTitle(*_data)));
        _btnGoText->SetTerm("ui_locked");
    }
}

void LevelSwitchCellView::OnSwitchLevel() {
    UiSounds::Click();
    // A prison that is not in the open list answers with the click sound alone.
    if (!IsOpen(*_data))
        return;
    // Too low a rank brings a tip in the enclosing window, which must be among the cell's parents.
    // Otherwise the level loads, unless the cloud load page is open.
    if (!IsWithinRank(*_data))
        GetComponentInParent<LevelSwitchWindow>()->ShowTip(
            Loc::GetModelText("LevelSwitch_UnlockTip", RequiredTitle(*_data)));
    else if (!UIManager::Instance()->IsPageOpen(UIPageID::CloudLoadPage))
        GameLevelManager::Instance()->LoadGameLevel(_data->Id, true);
}

} // namespace Gaolwick
