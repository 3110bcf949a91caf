// Walks the real navigation mesh of each prison to every place where the content asks somebody to stand.
#include "engine/nav/nav_surface.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/level/game_level_config.h"
#include "support/engine_test.h"

namespace Gaolwick {

namespace {

using Engine::Search;
using Engine::Vec3;

constexpr float kOnTheMesh = 0.15f;
/// Beds and tubs are entered from the floor beside them.
constexpr float kOntoFurniture = 1.4f;

class FloorPlansTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// Returns where the walk from the guardroom ends.
    Vec3 ExpectReachable(const Vec3& place, float tolerance) {
        const Vec3 start = GameLevelConfig::Instance().AllJailerSpawnPoint.At(GetParam()).front();
        const Engine::NavPath path = Engine::NavSurface::CurrentMesh()->CalculatePath(start, place);
        EXPECT_EQ(path.status, Engine::NavPathStatus::Complete) << "to " << place.x << ", " << place.z;
        const Vec3 end = path.corners.empty() ? start : path.corners.back();
        EXPECT_LE(glm::distance(end, place), tolerance) << "to " << place.x << ", " << place.z;
        return end;
    }

    void ExpectUsable(const std::string& address, const Vec3& position, const Engine::Bounds& room, float tolerance) {
        SCOPED_TRACE(address);
        const auto art = Engine::Instantiate(address, {}, Engine::Activation::Inactive);
        art->SetPosition(position);
        for (const auto& interaction : art->GetComponentsInChildren<InteractionFixed>(Search::IncludeInactive)) {
            for (const auto& point : interaction->Points())
                EXPECT_TRUE(room.Contains(ExpectReachable(point->Position(), tolerance))) << "used through a wall";
            for (const auto& point : interaction->WorkPoints())
                ExpectReachable(point->Position(), kOnTheMesh);
        }
        for (const auto& queue : art->GetComponentsInChildren<ActorQueue>(Search::IncludeInactive))
            for (const auto& point : queue->Points())
                ExpectReachable(point->Position(), kOnTheMesh);
    }
};

bool IsClimbedInto(PrisonItemType type) {
    return type == PrisonItemType::Bed || type == PrisonItemType::BathBucket || type == PrisonItemType::Sickbed ||
           type == PrisonItemType::SuperiorSickbed;
}

TEST_P(FloorPlansTest, EveryPointCanBeWalkedTo) {
    TableManager::Init();
    const auto& level = TableManager::TbPrisonLevel().GetById(GetParam());
    const std::string name = level.ScenePath.substr(level.ScenePath.rfind('/') + 1);
    Build("<NavSurface name='Navigation' source='navigation/" + name + ".json'/>");

    const GameLevelConfig& config = GameLevelConfig::Instance();
    for (const auto* room : level.RoomInstanceList_Ref) {
        const RoomArtInfo& art = config.AllRoomArtInfo.At(room->Id);
        ExpectUsable(art.UnlockModelPrefab, art.Position, art.BoundBox, kOnTheMesh);
        if (!room->ItemInstanceList.empty() || room->PrototypeId_Ref->Type == PrisonRoomType::Penalty)
            ExpectReachable(art.SpawnPoint, kOnTheMesh);
        for (const auto* item : room->ItemInstanceList_Ref) {
            const ItemArtInfo& placed = config.AllItemArtInfo.At(item->Id);
            const float tolerance = IsClimbedInto(item->PrototypeId_Ref->Type) ? kOntoFurniture : kOnTheMesh;
            ExpectUsable(placed.ModelPrefab, placed.Position, art.BoundBox, tolerance);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Prisons, FloorPlansTest, testing::Values(1, 2, 3));

} // namespace

} // namespace Gaolwick
