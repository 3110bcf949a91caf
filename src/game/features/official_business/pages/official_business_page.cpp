/*
 * Lists the pending official events and lets the player enter one or complete it by a video. The
 * scroller feeds the list straight from the manager's CurrentEvents by index, and reloads when the
 * record is loaded or an event is completed or removed. Each cell shares ownership of the event it
 * shows and passes a press on to the manager. The page reloads the list on every opening.
 */
#include "game/features/official_business/pages/official_business_page.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "game/commerce/ad_mgr.h"
#include "game/features/official_business/official_business_manager.h"
#include "game/features/quests/events/pages/prison_event_page.h"
#include "game/framework/messages/quest_messages.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

// Both parts are cut, not rounded: 125.7 seconds gives 02:05. Minutes do not roll over into hours,
// so 3725 seconds gives 62:05.
std::string FormatTimeout(float seconds) {
    return Format("{0:00}:{1:00}", TruncateToInt(seconds / 60), TruncateToInt(std::fmod(seconds, 60.0f)));
}

REGISTER_COMPONENT(OfficialEventCell);
REGISTER_COMPONENT(OfficialEventScroller);
REGISTER_COMPONENT(OfficialBusinessPage);

void OfficialEventCell::OnCreate() {
    GoButton->onClick.Add(this, &OfficialEventCell::OnGoClick);
    AdButton->onClick.Add(this, &OfficialEventCell::OnAdClick);
    _timer->SetRealTime(true);
    // Whether a video can be granted may change without either message below, so the timer asks
    // again.
    _timer->SetCallback({this, &OfficialEventCell::UpdateAdUi});
    Messages::OnOfficialBusinessLoadRecordComplete.AddListener(this, &OfficialEventCell::UpdateAdUi);
    Messages::OnOfficialBusinessEventComplete.AddListener(
        this, [this](std::shared_ptr<OfficialEventState>) { UpdateAdUi(); });
}

// Only stores the event. UpdateUi has to follow, or a reused cell goes on showing its previous
// one.
void OfficialEventCell::SetData(std::shared_ptr<OfficialEventState> eventState) {
    _eventState = std::move(eventState);
}

void OfficialEventCell::UpdateUi() {
    if (!_eventState)
        return;
    // An event whose row is missing can still be drawn: the icon is left as it was, the
    // description is the fixed text for an invalid event and both rewards read +0.
    if (_eventState->OfficialEventInfo)
        IconImage->AsyncSetSprite(_eventState->OfficialEventInfo->IconPath);
    DescText->SetText(_eventState->GetDescribeText());
    RewardText_Exp->SetText(Format("+{0}", TruncateToInt(_eventState->GetBaseReward(OfficialEventRewardType::Exp))));
    RewardText_Chip->SetText(Format("+{0}", TruncateToInt(_eventState->GetBaseReward(OfficialEventRewardType::Chip))));
    UpdateUi_Timeout();
    UpdateAdUi();
}

void OfficialEventCell::UpdateUi_Timeout() {
    if (_eventState)
        TimeoutText->SetText(FormatTimeout(_eventState->EventTimeout));
}

void OfficialEventCell::UpdateAdUi() {
    const OfficialBusinessManager& host = *OfficialBusinessManager::Instance();
    // The video button shows only while few events are pending: with a limit of 3 it is there for
    // three events and hidden for four. Completing an event changes the count, which is why the
    // cell listens for that message.
    AdButton->Object().SetActive(static_cast<int>(host.CurrentEvents.size()) <=
                                 host.Config.CompleteAllEventsButtonShowCount);
    AdButton->SetInteractable(PrisonEventPage::CanGrantVideo());
}

void OfficialEventCell::OnGoClick() {
    if (!_eventState)
        return;
    UiSounds::Click();
    // No guard against a second press is needed here, since EnterGame does nothing unless official
    // business is idle.
    OfficialBusinessManager::Instance()->StartEnterGame(_eventState);
}

void OfficialEventCell::OnAdClick() {
    // Availability is asked again at the press, because the button's state dates from the last
    // UpdateAdUi.
    if (!_eventState || !PrisonEventPage::CanGrantVideo())
        return;
    UiSounds::Click();
    AdMgr::Instance()->ShowRewardVideo(VideoSceneId::CompleteOfficialEvents,
                                       {this, [this] {
                                            if (_eventState)
                                                OfficialBusinessManager::Instance()->CompleteEvent(_eventState);
                                        }});
}

void OfficialEventScroller::OnCreate() {
    GetComponent<RecyclingList>()->SetSource(this);
    Messages::OnOfficialBusinessLoadRecordComplete.AddListener(this, &OfficialEventScroller::UpdateUi);
    Messages::OnOfficialBusinessEventComplete.AddListener(this,
                                                          [this](std::shared_ptr<OfficialEventState>) { UpdateUi(); });
    // Removal changes the number of events without completing one, so it needs its own reload;
    // otherwise the list would keep asking for indices that no longer match CurrentEvents.
    Messages::OnOfficialBusinessEventRemove.AddListener(this,
                                                        [this](std::shared_ptr<OfficialEventState>) { UpdateUi(); });
}

void OfficialEventScroller::UpdateUi() {
    GetComponent<RecyclingList>()->ReloadData(0);
}

int OfficialEventScroller::GetNumberOfCells() {
    return static_cast<int>(OfficialBusinessManager::Instance()->CurrentEvents.size());
}

float OfficialEventScroller::GetCellViewSize(int) {
    return GetComponent<RecyclingList>()->SizeOf(CellViewAsset);
}

Ref<ListCell> OfficialEventScroller::GetCellView(int index) {
    const Ref<OfficialEventCell> cell = GetComponent<RecyclingList>()->TakeCell<OfficialEventCell>(CellViewAsset);
    // An index past the end throws here instead of reading beyond the vector.
    cell->SetData(OfficialBusinessManager::Instance()->CurrentEvents.at(index));
    cell->UpdateUi();
    return cell;
}

void OfficialBusinessPage::OnLoad() {
    CloseOnClick(closeButton);
}

void OfficialBusinessPage::OnOpenBefore() {
    // The reload comes on every opening, so the list does not depend on a message having arrived
    // while the page was closed.
    Scroller->UpdateUi();
    EmptyText->SetActive(OfficialBusinessManager::Instance()->CurrentEvents.empty());
}

// Searches the page's objects instead of asking the list for index 0, so it can find a cell only
// once the list has built one.
Ref<OfficialEventCell> OfficialBusinessPage::GetFirstCell() const {
    return Object().GetComponentInChildren<OfficialEventCell>();
}

} // namespace Gaolwick
