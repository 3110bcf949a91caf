// What the player does with a prison event: opening it, choosing, and being paid.
#include "game/features/quests/events/prison_event_manager.h"

#include "game/commerce/ad_mgr.h"
#include "game/commerce/sdk/analytics_util.h"
#include "game/config/records/officer_records.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/event_rules.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/penalty/pages/penalty_window.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

constexpr float kClosestZoom = 0;
constexpr float kFocusSeconds = 0.3f;

Engine::Ref<PrisonEventPage> EventPage() {
    return UIManager::Instance()->GetPage<PrisonEventPage>(UIPageID::PrisonEventPage);
}

/// Empty when the page cannot be opened, or the event is not about a prisoner.
Engine::Ref<PenaltyWindow> OpenPenalty(const Engine::Ref<ActorController>& actor, bool isFade) {
    const Engine::Ref<PrisonerController> prisoner = actor.As<PrisonerController>();
    return prisoner ? PenaltyWindow::Open(*prisoner, PenaltyCause::Fight, true, isFade) : nullptr;
}

// The account is credited and the gain reported to analytics in either case; only the announcement
// depends on uiUpdate. GrantChoice passes false because the page flies the rewards,
// SettleWithPunishment true because nothing else would show them.
void Pay(PrisonEventRewardType type, int amount, bool uiUpdate) {
    AccountManager& account = *AccountManager::Instance();
    const auto report = [=](std::string_view resource, std::string_view source, void (*announce)()) {
        if (uiUpdate)
            announce();
        AnalyticsUtil::OnResourceChange(AnalyticsUtil::kResourceGain, resource, source, amount);
    };
    switch (type) {
    case PrisonEventRewardType::Cash:
        account.AddCurrLevelCash(amount);
        report("coin", "Event_AddCash", &FlyItemManager::AnnounceCash);
        break;
    case PrisonEventRewardType::Gem:
        account.AddGem(amount);
        report("yuanbao", "Event_AddGem", &FlyItemManager::AnnounceGems);
        break;
    case PrisonEventRewardType::Exp:
        account.AddExp(amount);
        report("exp", "Event_AddExp", &FlyItemManager::AnnounceExp);
        break;
    }
}

} // namespace

void PrisonEventManager::FocusEvent() {
    // The last test keeps a second call from pushing another camera state, which the one
    // UnFoucusEvent of the page would not pop.
    if (!_runningEventInfo || !_runningEventActor || _stopAiSimulation)
        return;
    UIManager& pages = *UIManager::Instance();
    if (const UIManager::Page mainPage = pages.GetPage(UIPageID::MainPage))
        mainPage->Close();
    _stopAiSimulation = true;
    const auto camera = CameraManager::Instance()->CurrLevelCameraController();
    // Pushed before the camera moves, so that the pop in UnFoucusEvent restores the player's own
    // view.
    camera->PushCameraState();
    camera->FocusOnPosition(_runningEventActor->Position(), kClosestZoom, kFocusSeconds);
    // A page that did not open will not close either, so the focus is undone here at once;
    // otherwise the prison would stand still with no page to release it.
    if (const auto page = pages.OpenPage<PrisonEventPage>(UIPageID::PrisonEventPage))
        page->Init(*_runningEventInfo);
    else
        UnFoucusEvent();
}

// Undoes FocusEvent and leaves the event as it is. When EndEvent closes the page, the running
// event is already cleared by the time this is reached, so nothing here may rely on it.
void PrisonEventManager::UnFoucusEvent() {
    _stopAiSimulation = false;
    if (const auto camera = CameraManager::Instance()->CurrLevelCameraController())
        camera->PopCameraState();
    UIManager::Instance()->OpenPage(UIPageID::MainPage);
}

const PrisonEventChoiceInfo* PrisonEventManager::ChoiceSelected() const {
    if (!_runningEventInfo)
        return nullptr;
    // Until SelectChoice has been called for this event, _isSelectA still holds the side taken in
    // an earlier one.
    return _isSelectA ? &_runningEventInfo->ChoiceInfoA : &_runningEventInfo->ChoiceInfoB;
}

void PrisonEventManager::SelectChoice(bool isA) {
    if (!_runningEventInfo)
        return;
    // Stored first, because ChoiceSelected reads it just below, and GrantChoice again after the
    // video.
    _isSelectA = isA;
    const PrisonEventActionType action = ChoiceSelected()->ActionType;
    // Actions that stand for an instrument are handled here and do not reach the switch.
    if (const std::optional<int> instrument = EventRules::InstrumentOf(action)) {
        ChooseInstrument(*instrument);
        return;
    }
    switch (action) {
    case PrisonEventActionType::VideoReward:
        AdMgr::Instance()->ShowRewardVideo(VideoSceneId::PrisonEvent, {this, &PrisonEventManager::GrantChoice});
        break;
    case PrisonEventActionType::Reward:
        GrantChoice();
        break;
    case PrisonEventActionType::Penalty:
        // Only opens the window: the event is neither paid nor ended here.
        OpenPenalty(EventActor(), false);
        break;
    case PrisonEventActionType::AddPressure:
        LetOff();
        break;
    case PrisonEventActionType::WhackMole:
    case PrisonEventActionType::PlayCards:
    case PrisonEventActionType::SpotIt:
        PlayMiniGame(action);
        break;
    case PrisonEventActionType::VideoMoralize:
    case PrisonEventActionType::None:
        // Ends the event without paying, whatever rewards the choice may list.
        EndEvent(true);
        break;
    default:
        break;
    }
}

void PrisonEventManager::GrantChoice() {
    // Paid before anything is shown. If the event ended while a video was playing, ChoiceSelected
    // is null and nothing is paid. With the page open, the event itself ends later, in
    // WaitForClose.
    GetEventReward(false);
    if (const auto page = EventPage())
        page->SelectChoiceReward(_isSelectA);
    else
        EndEvent(false); // Or its reward could be taken again.
}

void PrisonEventManager::ChooseInstrument(int instrumentId) {
    // One in stock is used straight away, and with none the page offers one for a video. With none
    // and no page, the choice has no effect and the event goes on.
    if (AccountManager::Instance()->GetTortureInstrumentState(instrumentId).Count >= 1) {
        UseInstrument(instrumentId);
    } else if (const auto page = EventPage()) {
        // Runs when the video has been granted, long after this call has returned: hence the id
        // captured by value and the new look at whether an event is still running. The count goes
        // from 0 to 1 before the instrument is used.
        const auto grantAndUse = [this, instrumentId] {
            if (!_runningEventInfo)
                return;
            AccountManager::Instance()->AddTortureInstrumentCount(instrumentId, 1);
            UseInstrument(instrumentId);
        };
        page->ShowVideoPenaltyPanel({this, grantAndUse}, instrumentId);
    }
}

void PrisonEventManager::UseInstrument(int instrumentId) {
    if (const auto window = OpenPenalty(EventActor(), true))
        window->SelectAndUse(instrumentId);
}

void PrisonEventManager::LetOff() {
    // Has to precede EndEvent, which lets go of the actor that the window is opened for. The event
    // ends even if no window opens.
    if (const auto window = OpenPenalty(EventActor(), true))
        window->EventBaiLe();
    EndEvent(true);
}

void PrisonEventManager::PlayMiniGame(PrisonEventActionType game) {
    // Set before the page closes. In this stage no countdown runs, and an actor who turns to
    // something else no longer ends the event, so the game may take as long as it likes.
    _eventStage = PrisonEventStage::EventChoiceSelected;
    if (const auto page = EventPage())
        page->Close();
    // Whatever is neither WhackMole nor PlayCards becomes SpotIt, so a further game needs a branch
    // here as well as a case in SelectChoice.
    const OfficialEventType type = game == PrisonEventActionType::WhackMole   ? OfficialEventType::WhackMole
                                   : game == PrisonEventActionType::PlayCards ? OfficialEventType::PlayCards
                                                                              : OfficialEventType::SpotIt;
    // A game ends the event when it is left.
    if (!OfficialBusinessManager::Instance()->EnterRandomGame(type))
        EndEvent(true);
}

void PrisonEventManager::SettleWithPunishment() {
    if (!_runningEventInfo)
        return;
    // A wins if both are punishments. With a reward as A and a penalty as B, isA is false, the
    // second test holds and B is paid. With no penalty on either side the event ends unpaid.
    const bool isA = EventRules::IsPenalty(_runningEventInfo->ChoiceInfoA.ActionType);
    if (isA || EventRules::IsPenalty(_runningEventInfo->ChoiceInfoB.ActionType)) {
        _isSelectA = isA;
        // Has to come before EndEvent, which clears the event that ChoiceSelected reads.
        GetEventReward(true);
    }
    EndEvent(true);
}

void PrisonEventManager::GetEventReward(bool uiUpdate) {
    if (const PrisonEventChoiceInfo* choice = ChoiceSelected())
        for (const PrisonEventReward& reward : choice->Reward)
            Pay(reward.Type, GetRewardNumber(reward), uiUpdate);
}

int PrisonEventManager::GetExpNumber(float ratio) const {
    // The level's figure is read at each call, so experience follows the current level, while cash
    // stays as it was when the event was shown.
    return EventRules::Experience(AccountManager::Instance()->CurrentLevelInfo().GeneralcaseRewardExp, ratio,
                                  _normalCaseExp);
}

int PrisonEventManager::GetRewardNumber(const PrisonEventReward& reward, bool isA) const {
    switch (reward.Type) {
    case PrisonEventRewardType::Cash:
        // The reward's own Value is not used here: FixCash has already turned it into an amount in
        // ShowEvent, and that amount holds until it is paid.
        return isA ? _bigCashCacheA : _bigCashCacheB;
    case PrisonEventRewardType::Gem:
        // The fraction is dropped, so 5.9 pays 5 gems.
        return Engine::TruncateToInt(reward.Value);
    case PrisonEventRewardType::Exp:
        return GetExpNumber(reward.Value);
    }
    return 0;
}

} // namespace Gaolwick
