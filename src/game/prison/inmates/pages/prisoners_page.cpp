/*
 * Fills the prisoners page when it opens and updates it afterwards. OnOpenBefore writes the
 * counts, refreshes the lesson widget and draws the pressure; the messages hooked up in OnLoad
 * later repeat the counts or the pressure alone. The lesson widget listens for its own changes, so
 * the page refreshes it on opening only.
 */
#include "game/prison/inmates/pages/prisoners_page.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/inmates/pages/pressure_chart.h"
#include "game/prison/inmates/pages/prisoners_teach_lesson.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/ui/main/pages/tips_page.h"

namespace Gaolwick {

REGISTER_COMPONENT(PrisonersPage);
REGISTER_COMPONENT(PrisonersInfoPopup);

// The object belongs to the lesson widget, whose Refresh deactivates it when no lesson can be
// taught, so a caller may get an inactive one.
Engine::SceneObject& PrisonersPage::PenaltyBtn() const {
    return _teachLesson->TeachLessonButton->Object();
}

void PrisonersPage::OnLoad() {
    for (const auto& button : {_btnClose, _btnClose2}) {
        button->onClick.Add(&UiSounds::Click);
        CloseOnClick(button);
    }
    OnClick(_btnInfo, this, &PrisonersPage::OpenTips);
    _textTotal->SetColor(UIConfig::Instance().commonGreen);

    Messages::OnFinalMoralizeCountUpdate.AddListener(this, &PrisonersPage::ShowCounts);
    Messages::OnPrisonerEnter.AddListener(this, &PrisonersPage::ShowCounts);
    Messages::OnPressureCacheListChanged.AddListener(this, &PrisonersPage::ShowPressure);
}

void PrisonersPage::OnOpenBefore() {
    ShowCounts();
    _teachLesson->Refresh();
    ShowPressure();
    UiSounds::Popup();
}

void PrisonersPage::ShowCounts() {
    const PrisonerManager& prisoners = *PrisonerManager::Current();
    _textNow->SetText(Engine::Format("{0}/{1}", prisoners.EnterCompletePrisonerCount(), prisoners.TotalBedCount()));
    _textTotal->SetText(std::to_string(prisoners.FinalMoralizeCount()));
}

void PrisonersPage::ShowPressure() {
    // A pressure message that comes while the page is inactive is skipped.
    if (!Object().IsActiveInHierarchy())
        return;
    const std::vector<double>& samples = PrisonerManager::Current()->AveragePressureCacheList();
    _chart->Draw(samples, SimGameTimer::Instance()->GameHour());

    // Only the newest sample counts, and exactly 0.75 is already alarming. The check for empty has
    // to come first, since back() needs an element.
    const bool isAlarming = !samples.empty() && samples.back() >= PressureChartRules::kAlarmPressure;
    _objTeachLessonBtnOutline->SetActive(isAlarming);
    _animVeryAngryEmoji->SetActive(isAlarming);
    if (isAlarming)
        _animTeachLessonBtnBreath->Play();
    else
        _animTeachLessonBtnBreath->ResetToInitialState();
}

void PrisonersPage::OpenTips() {
    TipsPage::Show(TipsPageStyle::PrisonerTips);
    AnalyticsUtil::OnUIButtonClick("tips", false);
}

void PrisonersInfoPopup::OnOpenBefore() {
    UiSounds::Popup();
}

} // namespace Gaolwick
