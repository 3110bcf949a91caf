/*
 * Runs the staff page: on loading it hands itself to each sub-panel, and on opening it refreshes
 * the wage bill and then the sub-panels. Later hires and dismissals reach UpdateData through the
 * listeners that the sub-panels add.
 */
#include "game/ui/main/pages/staff/occupation_panel.h"

#include "engine/scene/registry.h"
#include "game/framework/language/loc.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/pages/tips_page.h"

namespace Gaolwick {

REGISTER_COMPONENT(OccupationPanel);

void OccupationPanel::UpdateData() {
    const int total = GameLevelManager::Instance()->TotalSalaryExpandPerHour();
    _textTotalSalary->SetText(ColoredCostText(total) + " /" + Loc::GetText("time_hour"));
    // An old total of 0 also stands for nothing shown yet, so the first figure appears without
    // animation. A change from 40 to 60 plays it, one from 0 to 40 does not.
    if (_oldTotalSalary != 0 && _oldTotalSalary != total)
        _salaryAnim->Play();
    _oldTotalSalary = total;
}

const Engine::Sprite& OccupationPanel::LoadSprite(OccupationLoadType load) const {
    if (load == OccupationLoadType::Middle)
        return _idleSprite;
    // Nobody and the remaining extremes fall through to the busy picture.
    return load == OccupationLoadType::Low || load == OccupationLoadType::High ? _normalSprite : _busySprite;
}

void OccupationPanel::OnLoad() {
    OnClick(_btnClose, this, [this] { Close(); });
    OnClick(_btnClose2, this, [this] { Close(); });
    OnClick(_infoButton, this, &OccupationPanel::OnInfoButtonPressed);
    for (const SubPanel& panel : SubPanels())
        panel->InitData(*this);
}

void OccupationPanel::OnOpenBefore() {
    UpdateData();
    for (const SubPanel& panel : SubPanels())
        panel->UpdateData();
    UiSounds::Popup();
}

void OccupationPanel::OnCloseBefore() {
    UiSounds::Close();
}

void OccupationPanel::OnInfoButtonPressed() {
    TipsPage::Show(TipsPageStyle::OccupationTips);
}

} // namespace Gaolwick
