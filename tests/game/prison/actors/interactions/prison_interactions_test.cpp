// The interactions as they stand in the real prisons.
#include "engine/nav/nav_surface.h"
#include "engine/scene/scenes.h"
#include "game/game_test.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/actors/service/food_storage_point.h"
#include "game/prison/actors/service/jailer_patrol_point.h"
#include "game/prison/inmates/staff/staff_config.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"
#include "game/root/cheats.h"

namespace Gaolwick {
namespace {

using namespace Engine;

class PrisonInteractionsTest : public GameTest {
protected:
    // `false` also returns items not yet built, as the Spring at level 0 below shows; a type the
    // prison lacks makes at(0) throw.
    static Ref<ItemInstance> FirstItem(PrisonItemType type) {
        return RoomInstanceManager::Current()->GetItemInstancesByType(type, false).at(0);
    }

    /// A walk from the patrol ends within `slack` of the place, and in the place's own room.
    static void ExpectReachable(const SceneObject& place, float slack) {
        const Vec3 start = JailerPatrolPoint::AllPoint().at(0)->Object().Position();
        const NavPath path = NavSurface::CurrentMesh()->CalculatePath(start, place.Position());
        // The assertion returns from this helper before the corners of an incomplete path are
        // read. Even a complete path may end a little off the place, which is what `slack` allows
        // for.
        ASSERT_EQ(path.status, NavPathStatus::Complete) << place.Path();
        EXPECT_LE(glm::distance(path.corners.back(), place.Position()), slack) << place.Path();
        // Nearness alone would accept a walk that ends on the far side of a wall. The room is
        // compared only if the place itself lies inside the room's box.
        const Ref<RoomInstance> room = place.GetComponentInParent<RoomInstance>();
        if (room && room->ArtInfo().BoundBox.Contains(place.Position())) {
            EXPECT_TRUE(room->ArtInfo().BoundBox.Contains(path.corners.back())) << place.Path();
        }
    }
};

TEST_F(PrisonInteractionsTest, EveryPlaceOfEveryPrisonCanBeWalkedTo) {
    constexpr float kOnTheFloor = 0.25f;
    constexpr float kOnFurniture = 1.4f;
    for (const int prison : {1, 2, 3}) {
        // The game starts in prison 1, so only the later ones have to be entered.
        if (prison > 1)
            game.EnterPrison(prison);
        Cheats::BuildEverything();
        for (const Ref<InteractionFixed>& interaction : Scenes::FindComponents<InteractionFixed>()) {
            // Points of a precise interaction may lie on the furniture, off the walkable floor, so
            // the walk may end up to 1.4 away instead of 0.25.
            for (const Ref<SceneObject>& point : interaction->Points())
                ExpectReachable(*point, interaction->IsPrecisePosition ? kOnFurniture : kOnTheFloor);
            for (const Ref<SceneObject>& point : interaction->WorkPoints())
                ExpectReachable(*point, kOnTheFloor);
            // A queue name that matches no queue in the prison would make the resolved list
            // shorter than the list of names.
            EXPECT_EQ(interaction->RuntimeActorQueues().size(), interaction->ActorQueueNames.size())
                << interaction->Object().Path();
        }
        for (const Ref<ActorQueue>& queue : ActorQueue::CurrentAll())
            for (const Ref<SceneObject>& place : queue->Object().Children())
                ExpectReachable(*place, kOnTheFloor);
        for (const Ref<FoodStoragePoint>& point : Scenes::FindComponents<FoodStoragePoint>())
            ExpectReachable(point->Object(), kOnTheFloor);
        for (const Ref<JailerPatrolPoint>& point : JailerPatrolPoint::AllPoint())
            ExpectReachable(point->Object(), kOnTheFloor);
        EXPECT_EQ(InteractionBase::AllInteraction().front()->OwnerItem()->Type(), PrisonItemType::SuperiorSickbed);
    }
}

TEST_F(PrisonInteractionsTest, QueriesCountEachBuiltItemOnce) {
    const Ref<ItemInstance> tub = FirstItem(PrisonItemType::BathBucket);
    const Ref<ItemInstance> table = FirstItem(PrisonItemType::DiningTable);
    const Ref<ItemInstance> unbuilt = FirstItem(PrisonItemType::Spring);
    ASSERT_EQ(unbuilt->Level(), 0);
    const InteractionBase& bath = *tub->Interaction();
    using enum ItemInstancesQueryType;
    // The queries overlap: the tub comes from the first and the second, but may count only once.
    // The Spring at level 0 and the unknown id -1 add nothing, and neither do the two queries for
    // the tub's own room. That leaves the tub's time plus the table's.
    const ItemQueries queries{{This, {}, {}, {}},
                              {InstanceId, {tub->Id(), table->Id(), unbuilt->Id(), -1}, {}, {}},
                              {ThisRoomByItemType, {}, {PrisonItemType::Spring, PrisonItemType::Bed}, {}},
                              {ThisRoomByItemId, {}, {}, {FirstItem(PrisonItemType::Bed)->ItemInfo().Id}}};

    const float seconds = tub->CurrentLevelInfo().InteractioTime + table->CurrentLevelInfo().InteractioTime;
    EXPECT_FLOAT_EQ((InteractionDurationInfo{InteractionDurationType::Items, 0, queries}.GetDuration(bath)), seconds);
    EXPECT_FLOAT_EQ((InteractionDurationInfo{InteractionDurationType::Garbage, 0, queries}.GetDuration(bath)),
                    seconds + StaffConfig::Instance().CleanGarbageTime);
    // A value outside the enumeration is refused with an exception instead of passing as a
    // duration of 0.
    EXPECT_THROW((InteractionDurationInfo{InteractionDurationType{9}, 0, {}}.GetDuration(bath)), std::out_of_range);

    // This kind of query reaches beyond the room: the gain sums over the beds of the whole prison.
    // The expected product is right only while every bed is built and gives the same comfort.
    const InteractionCompleteInfo anyBed{{}, {{ItemType, {}, {PrisonItemType::Bed}, {}}}};
    const auto beds = RoomInstanceManager::Current()->GetItemInstancesByType(PrisonItemType::Bed, false);
    EXPECT_FLOAT_EQ(anyBed.GetItemAttributes(bath).Comfort,
                    static_cast<float>(beds.size()) * beds[0]->GetModifier().Comfort);
}

} // namespace
} // namespace Gaolwick
