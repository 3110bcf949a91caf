/*
 * Answers questions about the running prison: which rooms, items, queues and interactions there
 * are, what a component belongs to, and where a wanderer may go. The lookups keep no state of
 * their own. They read the current managers on each call, so a prison must be running, and most
 * failed searches give an empty reference that the caller has to check. GetOfficial throws
 * instead.
 */
#include "game/prison/level/prison_utility.h"

#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/nav/nav_surface.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_base.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick::PrisonUtility {
namespace {

using Engine::Ref;
using Engine::Search;
using Engine::Vec3;

/// How far from the walkable ground a wanderer's centre may lie.
constexpr float kWanderSnapDistance = 2;

// The search begins at the parent, so an item or a room on the component's own object is passed
// over. Inactive objects count too.
template <class T>
Ref<T> FindAbove(const Engine::Component& component) {
    const Ref<Engine::SceneObject> parent = component.Object().Parent();
    return parent ? parent->GetComponentInParent<T>(Search::IncludeInactive) : nullptr;
}

// The square root favours the outer part of the ring, where there is more ground. With radii 2 and
// 6, a draw of 0.25 gives 2 + 0.5 * 4 = 4, where the plain draw would give 3.
Vec3 RandomInRing(float minRadius, float maxRadius) {
    const float angle = Engine::Random::Range(0.0f, 2 * Engine::kPi);
    const float radius = minRadius + std::sqrt(Engine::Random::Value()) * (maxRadius - minRadius);
    return Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
}

} // namespace

std::vector<Ref<RoomInstance>> FindRoomByType(PrisonRoomType type) {
    // The list by type lacks the rooms that are still being created, and this is asked while they are.
    std::vector<Ref<RoomInstance>> rooms = RoomInstanceManager::Current()->RoomInstanceList();
    std::erase_if(rooms, [type](const Ref<RoomInstance>& room) { return room->Type() != type || !room->IsUnlocked(); });
    return rooms;
}

Ref<RoomInstance> NearestRoomInstance(const Vec3& position, PrisonRoomType type) {
    const std::vector<Ref<RoomInstance>> rooms = FindRoomByType(type);
    auto distance = [&](const Ref<RoomInstance>& room) {
        // Squared lengths sort in the same order as lengths and need no root.
        return Engine::SqrLength(room->Object().Position() - position);
    };
    // The empty case is handled first, because min_element would then return the end, which must
    // not be dereferenced. Of equally near rooms the first in the list wins.
    return rooms.empty() ? nullptr : *std::ranges::min_element(rooms, {}, distance);
}

Ref<RoomInstance> FindRoomInstanceById(int roomInstanceId) {
    const Ref<RoomInstance> room = RoomInstanceManager::Current()->RoomInstanceMap().GetOr(roomInstanceId);
    // A room that exists but is not finished is treated like an unknown id.
    return room && room->IsUnlocked() ? room : nullptr;
}

Ref<ItemInstance> FindItemInstanceById(int itemInstanceId) {
    return RoomInstanceManager::Current()->ItemInstanceMap().GetOr(itemInstanceId);
}

Ref<ActorQueue> FindQueueByName(std::string_view name) {
    // Names need not be unique here: the first queue that matches is taken.
    for (const Ref<ActorQueue>& queue : ActorQueue::CurrentAll())
        if (queue->Object().Name() == name)
            return queue;
    return {};
}

Interactions FindInteractionByType(const RoomInstance& room, PrisonItemType type) {
    Interactions interactions;
    for (const Ref<ItemInstance>& item : room.ItemInstanceList())
        if (item->Type() == type)
            std::ranges::copy(item->Object().GetComponentsInChildren<InteractionBase>(),
                              std::back_inserter(interactions));
    return interactions;
}

Interactions GetAllInteraction(const RoomInstance& room) {
    Interactions interactions;
    for (const Ref<ItemInstance>& item : room.ItemInstanceList())
        if (item->Interaction())
            interactions.push_back(item->Interaction());
    return interactions;
}

// When none can receive, the choice falls back to the whole list, so the caller may get an
// interaction that is busy. With three in the list and one free, the free one is certain to be
// picked.
Ref<InteractionBase> GetRandomItem(const Interactions& list) {
    if (list.empty())
        return {};
    Interactions free;
    std::ranges::copy_if(list, std::back_inserter(free),
                         [](const Ref<InteractionBase>& one) { return one->CanReceive(); });
    return Engine::Random::Pick(free.empty() ? list : free);
}

Ref<ItemInstance> BelongsToType(const InteractionBase& interaction, PrisonItemType type) {
    const Ref<ItemInstance> item = interaction.OwnerItem();
    return item && item->Type() == type ? item : nullptr;
}

// Unlike GetRoomInstance, this starts at the component itself. Only the nearest room is compared:
// if its type differs, the search does not go on to one further up.
Ref<RoomInstance> BelongsToType(const Engine::Component& component, PrisonRoomType type) {
    const Ref<RoomInstance> room = component.GetComponentInParent<RoomInstance>(Search::IncludeInactive);
    return room && room->Type() == type ? room : nullptr;
}

Ref<ItemInstance> GetItemInstance(const Engine::Component& component) {
    return FindAbove<ItemInstance>(component);
}

Ref<RoomInstance> GetRoomInstance(const Engine::Component& component) {
    return FindAbove<RoomInstance>(component);
}

const PrisonOfficialInfo& GetOfficial(PrisonOfficialType type) {
    const int levelId = GameLevelManager::Instance()->CurrentGameLevelId;
    for (const PrisonOfficialInfo& official : TableManager::TbPrisonLevelOfficial().GetById(levelId).OfficialList)
        if (official.Type == type)
            return official;
    throw Engine::Error(Engine::Format("找不到{0}，关卡id：{1}", Engine::EnumName(type), levelId));
}

std::string GetRoomName(const RoomInstance& room) {
    // Zero stands for no number. Otherwise the digits follow the translated name without a space.
    const int number = room.RoomInstanceInfo().CellNumber;
    return Loc::GetText(room.RoomInfo().Name) + (number != 0 ? std::to_string(number) : "");
}

// Follows the path towards a random target and returns the last corner that keeps both limits, so
// the result may lie well short of the target. With maxRadius 5 and maxMoveMagnitude 2 the walk
// may be 10 long: if corners within the radius are reached after 4, 9 and 12, the second is
// returned.
Vec3 RandomNavPosition(const Vec3& center, float minRadius, float maxRadius, float maxMoveMagnitude) {
    const Vec3 target = center + RandomInRing(minRadius, maxRadius);
    const auto mesh = Engine::NavSurface::CurrentMesh();
    if (!mesh)
        return center;

    // This is also the result when the path has no corners or its first one already breaks a
    // limit. With no ground within the snap distance it is the centre itself.
    Vec3 reached = mesh->SamplePosition(center, kWanderSnapDistance).value_or(center);
    float walked = 0;
    for (const Vec3& corner : mesh->CalculatePath(reached, target).corners) {
        walked += glm::distance(reached, corner);
        // Two separate limits: the straight distance from the centre, and the length walked, which
        // rules out long detours round walls to a near spot.
        if (glm::distance(corner, center) > maxRadius || walked > maxRadius * maxMoveMagnitude)
            break;
        reached = corner;
    }
    return reached;
}

} // namespace Gaolwick::PrisonUtility
