// Lookups in the running prison, for staff, actors and pages. What is not found is an empty reference.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "game/config/enums/prison_enums.h"
#include "game/config/fwd.h"

namespace Gaolwick {

class ActorQueue;
class InteractionBase;
class ItemInstance;
class RoomInstance;

namespace PrisonUtility {

using Interactions = std::vector<Engine::Ref<InteractionBase>>;

// These three see only finished rooms.
std::vector<Engine::Ref<RoomInstance>> FindRoomByType(PrisonRoomType type);
Engine::Ref<RoomInstance> NearestRoomInstance(const Engine::Vec3& position, PrisonRoomType type);
Engine::Ref<RoomInstance> FindRoomInstanceById(int roomInstanceId);

Engine::Ref<ItemInstance> FindItemInstanceById(int itemInstanceId);
Engine::Ref<ActorQueue> FindQueueByName(std::string_view name);

/// Every active interaction on the room's items of this type.
Interactions FindInteractionByType(const RoomInstance& room, PrisonItemType type);
/// The interaction of each of the room's items that has one.
Interactions GetAllInteraction(const RoomInstance& room);
/// A random one, preferring those that can receive an actor now.
Engine::Ref<InteractionBase> GetRandomItem(const Interactions& list);

/// The interaction's item, if it is of this type.
Engine::Ref<ItemInstance> BelongsToType(const InteractionBase& interaction, PrisonItemType type);
/// The room that holds the component, if it is of this type.
Engine::Ref<RoomInstance> BelongsToType(const Engine::Component& component, PrisonRoomType type);
/// The nearest item or room above the component's object.
Engine::Ref<ItemInstance> GetItemInstance(const Engine::Component& component);
Engine::Ref<RoomInstance> GetRoomInstance(const Engine::Component& component);

/// The running prison's terms for this kind of staff. Throws when it has none.
const PrisonOfficialInfo& GetOfficial(PrisonOfficialType type);
/// The translated name, with the cell's number if it has one.
std::string GetRoomName(const RoomInstance& room);

/// A reachable point towards a random spot between `minRadius` and `maxRadius` from `center`, at most `maxRadius` times
/// `maxMoveMagnitude` away on foot. Where there is none, the walkable point nearest to `center`.
Engine::Vec3 RandomNavPosition(const Engine::Vec3& center, float minRadius, float maxRadius, float maxMoveMagnitude);

} // namespace PrisonUtility
} // namespace Gaolwick
