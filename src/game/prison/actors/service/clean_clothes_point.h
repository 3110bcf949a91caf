// The stock of clean clothes of a laundry or a bathhouse. Its object also carries the interaction at which prisoners
// take theirs. Callers keep what they have booked or announced, and pass the same amounts back.
#pragma once

#include "engine/scene/component.h"
#include "game/config/enums/prison_enums.h"

#include <functional>
#include <optional>

namespace Gaolwick {

class CleanClothesCount;

class CleanClothesPoint : public Engine::Component {
public:
    /// The point itself when none is authored.
    Engine::MaybeRef<Engine::SceneObject> CountUiPosition;

    void SetMaxCleanClothesCount(std::function<int()> capacity) { _maxCleanClothesCount = std::move(capacity); }
    int MaxClothesCount() const { return _maxCleanClothesCount ? _maxCleanClothesCount() : 0; }
    /// What is in stock and not booked.
    int ClothesCount() const { return std::max(0, _cleanClothesCount - _bookingCount); }
    int ExpectClothesCount() const { return ClothesCount() + _deliveryCount; }
    /// What is still to be brought.
    int NeedClothesCount() const { return std::max(0, MaxClothesCount() - ExpectClothesCount()); }
    int BookingCount() const { return _bookingCount; }
    int DeliveryCount() const { return _deliveryCount; }

    /// Books as many as it can of `need`, and says how many.
    int ToTakeClothes(int need);
    void ToTakeClothesCancel(int actually) { _bookingCount -= actually; }
    void TakeClothes(int actually);

    /// Announces clothes that are on their way here.
    void ToDeliveryClothes(int count) { _deliveryCount += count; }
    void ToDeliveryClothesCancel(int count) { _deliveryCount -= count; }
    /// What does not fit is dropped.
    void DeliveryClothes(int count);

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    bool ShouldShowCount() const;
    void OnScheduleChange();
    void CloseCount();

    std::optional<PrisonRoomType> _roomType;
    int _cleanClothesCount = 0;
    int _bookingCount = 0;
    int _deliveryCount = 0;
    std::function<int()> _maxCleanClothesCount;
    Engine::Ref<CleanClothesCount> _countUi;

    FIELDS(CountUiPosition)
};

} // namespace Gaolwick
