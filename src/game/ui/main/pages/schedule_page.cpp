/*
 * Draws the day as a tall strip of hour marks and stage blocks, with a cursor that moves down it,
 * a clock and a row of lanterns. OnLoad builds the ruler and the lanterns once, while each opening
 * lays out the stages anew. DepthOf turns seconds of the day into a distance down the strip. While
 * the page is open, OnUpdate moves the cursor, and listeners for hours, minutes and schedule
 * changes refresh the rest.
 */
#include "game/ui/main/pages/schedule_page.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/records/schedule_records.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/level/game_level_manager.h"
#include "game/ui/main/hub_helpers.h"
#include "game/ui/main/hub_rules.h"
#include "game/ui/main/pages/schedule_stage_quad.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr int kHoursInDay = 24;
constexpr int kBlocksMadeAhead = 5;
constexpr float kCursorSeconds = 0.5f;
/// The page opens with the cursor this far below the top of the view.
constexpr float kCursorLead = 30;

void SetLabel(const SceneObject& object, const std::string& text) {
    object.FindDescendant("text")->GetComponent<Text>()->SetText(text);
}

} // namespace

void SchedulePage::OnLoad() {
    for (const Ref<Button>& button : {_btnClose, _btnClose2}) {
        button->onClick.Add(&UiSounds::Click);
        CloseOnClick(button);
    }
    BuildRuler();
    _itemPool = Pool({.name = "Schedule1",
                      .singlePoolPrefab = _stagePrefab,
                      .multiPoolPrefabs = {},
                      .size = kBlocksMadeAhead,
                      .objectsContainer = _paneSchedule1});
    // The listeners stay in place when the page closes, which is why their handlers first test
    // whether it is active.
    SimGameTimer::Instance()->AddHourListener({this, &SchedulePage::UpdateLanterns});
    SimGameTimer::Instance()->AddMinuteListener({this, &SchedulePage::UpdateClock});
    Messages::OnPrisonerScheduleChange.AddListener(this, &SchedulePage::UpdateStageIcon);
}

void SchedulePage::OnOpenBefore() {
    _secondsSinceCursor = 0;
    // Game level ids start at 1 and the list at 0: on level 2 only the object at index 1 is shown.
    for (int i = 0; i < std::ssize(_rectTransSchedule2s); ++i)
        _rectTransSchedule2s[i]->SetActive(GameLevelManager::Instance()->CurrentGameLevelId == i + 1);
    // Must come before UpdateCursor, which uses the blocks and the stage index that are set here.
    BuildStages();
    UpdateCursor();
    _scrollRect->SetPosition(DepthOf(Hub::Now()) - kCursorLead);
    UpdateClock();
    UpdateLanterns();
    UpdateStageIcon();
    UiSounds::Popup();
}

void SchedulePage::OnUpdate() {
    // Real time, so the cursor is moved about twice a second whatever the speed of the game.
    _secondsSinceCursor += Time::UnscaledDelta();
    if (_secondsSinceCursor > kCursorSeconds) {
        _secondsSinceCursor = 0;
        UpdateCursor();
    }
    const float top = _scrollRect->Position();
    // The cursor's y is negative below the top; turned round, it can be compared with the scroll
    // position.
    const float cursor = -_rectTransCursor->AnchoredPosition().y;
    // The slack of 1 hides the arrow even if scrolling stops a fraction short of the end.
    _downArrow->SetActive(top < _scrollRect->MaxPosition() - 1);
    Hub::SetShown(_rectTransCursor, top < cursor && cursor < top + _scrollRect->Rectangle().Height());
}

void SchedulePage::BuildRuler() {
    // The last mark closes the day.
    for (int i = 0; i <= kHoursInDay; ++i)
        SetLabel(*Instantiate(_hourPrefab, _paneTime1),
                 Format("{0}:00", (HubRules::kFirstHourOfDay + i) % kHoursInDay));
    // PeriodOf gives an index into the lanterns made here, so the names must be in the order of
    // its periods.
    for (const std::string& period : GameConfig::Instance().IndexOfDiZhi) {
        const Ref<SceneObject> lantern = Instantiate(_lanternPrefab, _paneTime2);
        SetLabel(*lantern, period);
        _lanterns.push_back(lantern->GetComponent<Image>());
    }
}

void SchedulePage::BuildStages() {
    _itemPool.ReturnToPoolEverything();
    _stageQuads.clear();
    // Stays 0 if no stage holds the present time. UpdateCursor then moves on by one stage a call
    // until it meets one that does.
    _currentStageIndex = 0;
    for (const ScheduleStage& stage : Hub::Stages()) {
        const HubRules::StageSpan span(stage);
        const Ref<ScheduleStageQuad> quad = _itemPool.GetPooledObject()->GetComponent<ScheduleStageQuad>();
        quad->Init(DepthOf(span.end - span.start), -DepthOf(span.start), stage);
        if (span.Holds(Hub::Now())) {
            _currentStageIndex = _stageQuads.size();
            quad->OnStageEnter();
        }
        _stageQuads.push_back(quad);
    }
}

float SchedulePage::DepthOf(int daySeconds) const {
    // Half a mark is left free at each end, so that the day runs between the middles of the first
    // and the last mark. With a total of 1300 and marks of 52, the day starts at 26, its half lies
    // at 26 + 1248 / 2 = 650, and it ends at 1274.
    return _heightHourItem / 2 +
           (_totalSize - _heightHourItem) * static_cast<float>(daySeconds) / HubRules::kSecondsInDay;
}

void SchedulePage::UpdateCursor() {
    const int now = Hub::Now();
    _rectTransMask->SetHeight(DepthOf(now));
    _rectTransCursor->SetAnchoredPosition({0, -DepthOf(now)});

    const ScheduleStage& stage = Hub::Stages().at(_currentStageIndex);
    if (const HubRules::StageSpan span(stage); span.Holds(now)) {
        _textCurrent->SetTerm(stage.Description);
        _imageProgress->SetFillAmount(span.Progress(now));
        return;
    }
    // The stage is over. The next one is entered now, but its text and progress follow at the next
    // call. The remainder leads from the last stage to the first: with 7 stages, 6 goes to 0.
    _stageQuads.at(_currentStageIndex)->OnStageExit();
    _currentStageIndex = (_currentStageIndex + 1) % _stageQuads.size();
    _stageQuads.at(_currentStageIndex)->OnStageEnter();
}

void SchedulePage::UpdateClock() {
    if (!Object().IsActiveSelf())
        return;
    const int hour = SimGameTimer::Instance()->GameHour();
    // Periods count from 0 and their terms from 1, so period 0 reads time_1.
    const std::string period = Loc::GetText(Format("time_{0}", HubRules::PeriodOf(hour) + 1));
    _timeText->SetText(Format("{0} {1:D2}:{2:D2}", period, hour, SimGameTimer::Instance()->GameMinute()));
}

void SchedulePage::UpdateLanterns() {
    const int lit = HubRules::PeriodOf(SimGameTimer::Instance()->GameHour());
    // The exchange stores the new lantern and gives back the old one, so the sprites and the
    // animation are touched only on a change. The activity test must stay first: a closed page
    // would otherwise note a lantern that it never lit, and skip it on opening.
    if (!Object().IsActiveSelf() || std::exchange(_litLantern, lit) == lit)
        return;
    for (int i = 0; i < std::ssize(_lanterns); ++i)
        _lanterns[i]->SetSprite(i == lit ? _lightingLantern : _normalLantern);
    _lanterns.at(lit)->GetComponent<AnimationSequence>()->Play();
}

void SchedulePage::UpdateStageIcon() {
    const ScheduleStage* stage = Hub::PrisonersStage();
    // The type is stored only past this test, so a change missed while the page was closed still
    // counts at the next opening. An unchanged type does not play the animations again.
    if (!Object().IsActiveSelf() || !stage || _stageType == stage->Type)
        return;
    _stageType = stage->Type;
    _scheduleStageImage->SetSprite(UIConfig::Instance().ScheduleStageSpriteDic.At(stage->Type));
    _animProgressMainText->Play();
    _animProgressIcon->Play();
}

REGISTER_COMPONENT(SchedulePage);

} // namespace Gaolwick
