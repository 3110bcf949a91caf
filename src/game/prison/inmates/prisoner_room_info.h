// A cell as its prisoners use it: the beds, the other furniture, the bathhouse that serves it, and who lives there.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/core/ref.h"

#include <optional>
#include <vector>

namespace Gaolwick {

class CleanClothesPoint;
class InteractionBase;
class InteractionFixedBed;
class ItemInstance;
class PrisonerController;
class RoomInstance;
struct PrisonerRoomRecord;

struct SleepingPlace {
    int BedItemInstanceId = 0;
    int BedIndex = 0;
};

class PrisonerRoomInfo : public Engine::Referable {
public:
    Engine::Ref<Gaolwick::RoomInstance> RoomInstance;
    /// The nearest that stood when the cell was registered. Both are empty if there was none.
    Engine::Ref<Gaolwick::RoomInstance> Bathhouse;
    Engine::Ref<CleanClothesPoint> BathhouseClothesPoint;
    /// Both by the bed's item instance id.
    Engine::OrderedMap<int, Engine::Ref<ItemInstance>> BedItemInstanceMap;
    Engine::OrderedMap<int, Engine::Ref<InteractionFixedBed>> BedInteractionMap;
    std::vector<Engine::Ref<InteractionBase>> OtherInteractionList;
    std::vector<Engine::Ref<PrisonerController>> Occupants;

    void Init(Gaolwick::RoomInstance& cell);
    /// Files one of the cell's interactions, once, and returns how many sleeping places that adds.
    int Register(InteractionBase& interaction);

    Engine::Ref<InteractionFixedBed> GetBed(const PrisonerController& prisoner) const;
    /// The first place that none of these prisoners has.
    std::optional<SleepingPlace> FindFreePlace(const PrisonerRoomRecord& roomRecord) const;
};

} // namespace Gaolwick
