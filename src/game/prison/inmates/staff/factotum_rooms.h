// The rooms in which the cleaners work, as their manager knows them.
#pragma once

#include "engine/core/ref.h"

#include <vector>

namespace Gaolwick {

class CleanClothesPoint;
class InteractionBase;
class InteractionFixedGarbage;
class RoomInstance;

struct LaundryInfo {
    Engine::Ref<RoomInstance> Room;
    Engine::Ref<CleanClothesPoint> ClothesPoint;
    std::vector<Engine::Ref<InteractionBase>> DollyTubList;

    /// The first tub that is free, or none.
    Engine::Ref<InteractionBase> FindDollyTub() const;
};

struct BathhouseInfo : Engine::Referable {
    Engine::Ref<RoomInstance> Bathhouse;
    Engine::Ref<CleanClothesPoint> ClothesPoint;
    /// The prisoners whose cells it serves.
    int ExpectedClothesCount = 0;
};

/// The garbage of one room.
class RoomFactotumInfo : public Engine::Referable {
public:
    using Spots = std::vector<Engine::Ref<InteractionFixedGarbage>>;

    Engine::Ref<RoomInstance> Room;
    Spots AllGarbage;
    /// The chance of a new piece at each pass: the sum over the people in the room.
    float ProbabilitySpawnGarbage = 0;

    int ShowGarbageCount() const { return _showGarbageCount; }
    int MaxGarbageCount() const;
    /// What the garbage adds to the loss of comfort of the prisoners here.
    float GarbageDebuffFactor() const;
    Spots GetGarbageList(bool isShow) const;

    /// Puts a piece on a random free spot and offers it to the cleaners. With `init` the saved count stays as it is.
    void GarbageSpawn(bool init);
    /// One piece is gone.
    void CleanGarbage();

private:
    void UpdateGarbageDebuffFactor() const;

    int _showGarbageCount = 0;
};

} // namespace Gaolwick
