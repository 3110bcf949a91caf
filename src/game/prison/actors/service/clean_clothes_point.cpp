/*
 * Keeps three counts for a clothes point: stock, bookings against it, and deliveries announced.
 * Taking clothes goes through ToTakeClothes and then TakeClothes or a cancel; bringing them goes
 * through ToDeliveryClothes and then DeliveryClothes or a cancel. Apart from the accounts, it
 * shows a counter during the stages of the day that concern its room.
 */
#include "game/prison/actors/service/clean_clothes_point.h"

#include "engine/scene/registry.h"
#include "game/config/records/schedule_records.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/messages/staff_messages.h"
#include "game/prison/actors/actor_links.h"
#include "game/prison/actors/world_ui/count_widgets.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {

REGISTER_COMPONENT(CleanClothesPoint);

// With 5 in stock and 3 booked, a request for 4 books 2. The result may be 0, and callers must
// pass back this number, not what they asked for.
int CleanClothesPoint::ToTakeClothes(int need) {
    const int booked = std::min(need, ClothesCount());
    _bookingCount += booked;
    return booked;
}

// Stock and bookings fall by the same amount, so what is free for others stays as it was.
void CleanClothesPoint::TakeClothes(int actually) {
    _cleanClothesCount -= actually;
    _bookingCount -= actually;
}

// With 8 in stock, 3 booked and room for 10, a delivery of 5 leaves 10. If the capacity has fallen
// to 2, the same delivery leaves 3, the booked ones. The announcement is settled in full either
// way.
void CleanClothesPoint::DeliveryClothes(int count) {
    _deliveryCount -= count;
    // The capacity falls when prisoners leave. Clothes that are booked stay, or taking them would leave less than none.
    _cleanClothesCount = std::min(_cleanClothesCount + count, std::max(MaxClothesCount(), _bookingCount));
}

void CleanClothesPoint::OnCreate() {
    Messages::OnFactotumScheduleChange.AddListener(this, &CleanClothesPoint::OnScheduleChange);
    Messages::OnPrisonerScheduleChange.AddListener(this, &CleanClothesPoint::OnScheduleChange);
}

void CleanClothesPoint::OnEnable() {
    Messages::OnNewCleanClothesPoint.Broadcast(this);
    if (const Engine::Ref<RoomInstance> room = PrisonUtility::GetRoomInstance(*this))
        _roomType = room->Type();
    if (!CountUiPosition)
        CountUiPosition = Object();
    // Comes last because it needs the room type and the counter's position. It also opens the
    // counter if the point appears in the middle of a fitting stage.
    OnScheduleChange();
}

void CleanClothesPoint::OnDestroy() {
    // The counter's callback holds a bare pointer to this point, so it must not outlive it.
    CloseCount();
}

bool CleanClothesPoint::ShouldShowCount() const {
    // Either stage may be null, which counts as not matching.
    const FactotumScheduleStage* cleaners = ActorLinks::FactotumStage();
    const ScheduleStage* prisoners = ActorLinks::PrisonerStage();
    const bool isDelivering = cleaners && cleaners->Type == FactotumScheduleStageType::DeliveryClothes;
    if (_roomType == PrisonRoomType::Laundry)
        return isDelivering || (cleaners && cleaners->Type == FactotumScheduleStageType::WashClothes);
    if (_roomType == PrisonRoomType::Bathhouse)
        return isDelivering || (prisoners && prisoners->Type == ScheduleStageType::Bathhouse);
    return false;
}

void CleanClothesPoint::OnScheduleChange() {
    if (!ShouldShowCount())
        CloseCount();
    else if (!_countUi)
        _countUi = CleanClothesCount::New(CountUiPosition, [this] { return _cleanClothesCount; });
}

void CleanClothesPoint::CloseCount() {
    if (const auto count = std::exchange(_countUi, nullptr))
        count->Close();
}

} // namespace Gaolwick
