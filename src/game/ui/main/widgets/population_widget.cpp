/*
 * Keeps the head counts on the prisoners and staff buttons current and raises the two warning
 * bubbles. The frame hook recounts at an interval, catches up on a staff check that came too early
 * and repeats the staff shortage to the info feed. Population changes and each finished opening
 * also trigger the staff check. Prisoner pressure is watched apart from the frames, by an endless
 * task that SetUp starts.
 */
#include "game/ui/main/widgets/population_widget.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/staff_service.h"
#include "game/prison/level/game_level_manager.h"

namespace Gaolwick {

using namespace Engine;

namespace {

// Shared by the recount in OnPageFrame and the pressure watch.
constexpr float kCheckSeconds = 0.5f;
constexpr float kAlarmingPressure = 0.75f;
constexpr int kCrewTipId = 1;

// A kind of staff without a workplace is not missed. Otherwise both having nobody and a very high
// load count as short.
bool IsShortHanded(PrisonOfficialType kind) {
    const StaffService& staff = *StaffService::Of(kind);
    if (!staff.HasWorkplace())
        return false;
    const OccupationLoadType load = staff.CalculateLoad();
    return load == OccupationLoadType::Nobody || load == OccupationLoadType::VeryHigh;
}

} // namespace

void PopulationWidget::SetUp() {
    OpenOnClick(_btnPrisoners, UIPageID::PrisonersPage, "mainpage_prisoner");
    OpenOnClick(_btnOfficers, UIPageID::OccupationPanel, "mainpage_official");
    Hub::ListenToPopulation({this, &PopulationWidget::RefreshCrewHint});
    _animOfficerHintBubble->Rewind();
    MakeCrewTip();
    Messages::OnCurrentLanguageChanged.AddListener(this, &PopulationWidget::MakeCrewTip);
    WatchPressure();
}

void PopulationWidget::OnPageFrame() {
    // Unscaled time keeps the pace of the recount independent of the game's speed. The surplus is
    // dropped: 0.49 plus a frame of 0.03 gives 0.52, which recounts and starts again from 0.
    _secondsSinceCount += Time::UnscaledDelta();
    if (_secondsSinceCount >= kCheckSeconds) {
        _secondsSinceCount = 0;
        RefreshCounters();
    }
    if (_isCrewHintOverdue)
        RefreshCrewHint();
    // The feed lets it through once in a while.
    if (_isAnyCrewNotEnough)
        Messages::OnMainPageInfo.Broadcast(_crewNotEnoughTextData);
}

void PopulationWidget::RefreshCounters() {
    const Ref<PrisonerManager> prisoners = PrisonerManager::Current();
    if (!prisoners)
        return;
    _textPrisoners->SetText(Format("{0}/{1}", prisoners->EnterCompletePrisonerCount(), prisoners->TotalBedCount()));
    int staff = 0;
    for (const PrisonOfficialType kind : kStaffKinds)
        staff += StaffService::Of(kind)->LiveCount();
    _textOfficers->SetText(std::to_string(staff));
}

void PopulationWidget::RefreshCrewHint() {
    // The page is opened while a prison is still being entered. Its staff is judged in the first frame there.
    _isCrewHintOverdue = !GameLevelManager::GameLevelValid();
    if (_isCrewHintOverdue)
        return;
    // One short kind is enough to raise the bubble.
    _isAnyCrewNotEnough = std::ranges::any_of(kStaffKinds, &IsShortHanded);
    if (_isAnyCrewNotEnough)
        _animOfficerHintBubble->PlayForward(false);
    else
        _animOfficerHintBubble->PlayBackward(false);
}

// Built again at each language change, because the data holds the text already translated.
void PopulationWidget::MakeCrewTip() {
    _crewNotEnoughTextData =
        std::make_shared<MainPageTextData>(Loc::GetText("MainPage_TextInfo_NotEnoughOfficial"), kCrewTipId);
}

// Loops for as long as the task lives. Without a prisoner manager a round is skipped and the
// bubble stays as it was.
Async<> PopulationWidget::WatchPressure() {
    for (;;) {
        co_await Seconds(kCheckSeconds);
        if (const Ref<PrisonerManager> prisoners = PrisonerManager::Current())
            ShowPressureBubble(prisoners->AveragePressureCache() >= kAlarmingPressure);
    }
}

void PopulationWidget::ShowPressureBubble(bool isShown) {
    // Stores the new state and compares it with the old one. Without this, the twice-a-second
    // check would restart the animation each time.
    if (std::exchange(_isPrisonerBubbleShow, isShown) == isShown)
        return;
    if (isShown) {
        Hub::SetShown(_animPrisonerHintBubble, true);
        _animPrisonerHintBubble->Play();
    } else {
        // The bubble is hidden in the callback, once the reverse animation is over, as hiding it
        // here would cut that short.
        _animPrisonerHintBubble->PlayBackward(true, {this, [this] { Hub::SetShown(_animPrisonerHintBubble, false); }});
    }
}

REGISTER_COMPONENT(PopulationWidget);

} // namespace Gaolwick
