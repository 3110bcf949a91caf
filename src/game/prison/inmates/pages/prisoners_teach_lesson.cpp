/*
 * Shows the average attributes of the admitted prisoners and offers a lesson for them or, if there
 * are prisoners but no lesson is possible, a button that tells why. Refresh stores the verdict
 * that decides which button is active and which text ShowTip displays. Messages are heard only
 * between OnEnable and OnDisable, and enabling does not refresh, so whoever opens the widget has
 * to call Refresh.
 */
#include "game/prison/inmates/pages/prisoners_teach_lesson.h"

#include "engine/core/random.h"
#include "engine/scene/registry.h"
#include "engine/tasks/routine.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/level/level_sequence.h"

namespace Gaolwick {
namespace {

using enum CheckIsCanTeachLessonResult;
using Engine::RectTransform;

/// Calls `visit` with every message after which the widget may look different.
template <class Visit>
void ForEachChange(Visit visit) {
    using namespace Messages;
    // OnEnable and OnDisable both walk this one list, so a message added to it is subscribed and
    // unsubscribed alike.
    const auto visitAll = [&visit](const auto&... messages) { (visit(messages), ...); };
    visitAll(OnNewPrisoner, OnNewPrisoner2, OnPrisonerDisable, OnJailerRecruit, OnJailerLayoff,
             OnPrisonerScheduleChange, OnStartRebellion, OnEndRebellion);
}

std::string_view TipTermOf(CheckIsCanTeachLessonResult result) {
    if (result == Rebellion)
        return "DisableTeachLessonTipText_Rebellion";
    return result == NoJailers ? "DisableTeachLessonTipText_NoJailers" : "DisableTeachLessonTipText_NoPrisoners";
}

} // namespace

REGISTER_COMPONENT(PrisonersTeachLesson);

// The order decides which reason wins: a rebellion goes before a lack of prisoners, and that
// before a lack of jailers. Five prisoners, no rebellion and no jailer give NoJailers.
CheckIsCanTeachLessonResult PrisonersTeachLesson::CheckIsCanTeachLesson(int prisonerCount) {
    if (PrisonerManager::Current()->IsRebellion())
        return Rebellion;
    if (prisonerCount == 0)
        return NoPrisoners;
    return LevelSequence::StaffCount(PrisonOfficialType::Jailer) == 0 ? NoJailers : Can;
}

void PrisonersTeachLesson::OnCreate() {
    // Measured before ShowAverages scales the bars, so the first bar must still have its full
    // height here. That height then serves for all of them.
    _fullBarHeight = _attributeBars->Find("attr_1/imageProgress")->GetComponent<RectTransform>()->Height();
    TeachLessonButton->onClick.Add(this, &PrisonersTeachLesson::TeachLesson);
    _disableTeachLessonButton->onClick.Add(this, [this] {
        UiSounds::Click();
        // Ends the wait of an earlier tip, which would hide the new one too soon: with 3 seconds
        // and clicks at 0 and 2, at 3 instead of 5.
        StopAllRoutines();
        Start(ShowTip());
    });
}

void PrisonersTeachLesson::OnEnable() {
    _disableTeachLessonTip->SetActive(false);
    ForEachChange([this](const auto& message) { message.AddListener(this, &PrisonersTeachLesson::Refresh); });
}

void PrisonersTeachLesson::OnDisable() {
    ForEachChange([this](const auto& message) { message.RemoveListeners(this); });
}

void PrisonersTeachLesson::Refresh() {
    const int count = PrisonerManager::Current()->EnterCompletePrisonerCount();
    ShowAverages();
    _countText->SetText(std::to_string(count));

    _checkIsCanTeachLessonResult = CheckIsCanTeachLesson(count);
    // With no prisoners neither button is shown, whatever the verdict, since Can also needs a
    // count above 0.
    const bool isRefused = count > 0 && _checkIsCanTeachLessonResult != Can;
    TeachLessonButton->Object().SetActive(_checkIsCanTeachLessonResult == Can);
    _disableTeachLessonButton->Object().SetActive(isRefused);
    if (!isRefused)
        _disableTeachLessonTip->SetActive(false);
}

void PrisonersTeachLesson::ShowAverages() {
    const PrisonerAttributes average = PrisonerManager::Current()->AverageAttributes();
    int number = 0;
    for (const PrisonAttributeType type : _prisonAttributeTypes) {
        // Names count from 1 in step with the types, so the third type fills "attr_3" and each
        // type needs its child. A ratio of 0.5 on a full height of 200 gives 100.
        const Engine::SceneObject& bar = *_attributeBars->Find(Engine::Format("attr_{0}", ++number));
        const float ratio = average.GetRatioByType(type);
        bar.Find("imageProgress")->GetComponent<RectTransform>()->SetHeight(_fullBarHeight * ratio);
        bar.Find("progressOutline")->SetActive(ratio <= GameConfig::Instance().PrisonerAttrProgressAlertThreshold);
    }
}

Engine::Routine PrisonersTeachLesson::ShowTip() {
    _disableTeachLessonTipText->SetText(Loc::GetText(TipTermOf(_checkIsCanTeachLessonResult)));
    _disableTeachLessonTip->SetActive(true);
    co_await Engine::RealSeconds(_disableTeachLessonTipShowTime);
    _disableTeachLessonTip->SetActive(false);
}

void PrisonersTeachLesson::TeachLesson() {
    UiSounds::Click();
    const PrisonerManager::Prisoners& prisoners = PrisonerManager::Current()->AllEnterCompletePrisoner();
    // Pick is not called on an empty list. The page still closes then, but no penalty window
    // opens.
    const Engine::Ref<PrisonerController> example = prisoners.empty() ? nullptr : Engine::Random::Pick(prisoners);
    if (const UIManager::Page page = UIManager::Instance()->GetPage(UIPageID::PrisonersPage))
        page->Close();
    if (example)
        PenaltyWindow::Open(*example, PenaltyCause::TeachLesson);
    AnalyticsUtil::OnUIButtonClick("prisoner_punish", false);
}

} // namespace Gaolwick
