// Walks the real navigation mesh of each prison to every place where the content asks somebody to stand.
#include "engine/nav/nav_surface.h"
#include "engine/scene/template.h"
#include "game/config/table_manager.h"
#include "game/prison/actors/interactions/actor_queue.h"
#include "game/prison/actors/interactions/interaction_fixed.h"
#include "game/prison/level/game_level_config.h"
#include "support/engine_test.h"

#include "engine/nav/nav_corridors.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <cmath>
#include <numbers>
#include <random>

namespace Engine {

// Straightening a path looks up the polygon a centimetre along each leg from a corner, which lies on the rim of the
// polygon it is known to be in, and off the mesh where the path turns around something: the lookup that starts from
// that polygon, and the one among the polygons of the point's square, must find what the mesh's tree finds.
struct NavMeshPeer {
    static void ExpectNearLookupsFindWhatTheTreeFinds(const NavMesh& mesh) {
        const dtNavMesh& polygons = *mesh._mesh;
        int looked = 0;
        int shortcuts = 0;
        int settled = 0;
        int settledOff = 0;
        const auto expectAsTheTree = [&](unsigned ref, const Vec3& point) {
            const std::optional<NavMesh::Spot> tree = mesh.InTree(point);
            const std::optional<NavMesh::Spot> near = mesh.UnderNear(ref, point);
            std::optional<NavMesh::Spot> amongCells;
            const bool inCells = mesh.AmongCells(point, amongCells);
            ++looked;
            settled += inCells;
            for (const std::optional<NavMesh::Spot>& found : {near, inCells ? amongCells : tree}) {
                ASSERT_EQ(tree.has_value(), found.has_value()) << point.x << ", " << point.z;
                if (!tree)
                    continue;
                ASSERT_EQ(tree->polygon, found->polygon) << point.x << ", " << point.z;
                ASSERT_EQ(tree->position, found->position) << point.x << ", " << point.z;
            }
            shortcuts += tree && mesh.WellInside(ref, point).has_value();
            settledOff += inCells && (!tree || tree->position != Vec3(point.x, 0, point.z));
        };
        for (int t = 0; t < polygons.getMaxTiles(); ++t) {
            const dtMeshTile* tile = polygons.getTile(t);
            for (int p = 0; tile->header && p < tile->header->polyCount && !testing::Test::HasFatalFailure(); ++p) {
                const dtPoly& polygon = tile->polys[p];
                const unsigned ref = polygons.getPolyRefBase(tile) | static_cast<unsigned>(p);
                std::vector<Vec3> corners;
                Vec3 middle(0);
                for (int i = 0; i < polygon.vertCount; ++i) {
                    const float* at = &tile->verts[3 * polygon.verts[i]];
                    corners.emplace_back(at[0], at[1], at[2]);
                    middle += corners.back() / static_cast<float>(polygon.vertCount);
                }
                std::vector<Vec3> places{middle};
                for (std::size_t i = 0; i < corners.size(); ++i) {
                    const Vec3 next = corners[(i + 1) % corners.size()];
                    for (const float along : {0.0f, 0.5f, 0.9f, 0.999f})
                        places.push_back(glm::mix(middle, corners[i], along));
                    places.push_back((corners[i] + next) * 0.5f);
                }
                for (const Vec3& place : places)
                    for (const float height : {place.y, 0.0f})
                        for (int k = 0; k < 16; ++k) {
                            const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 8;
                            expectAsTheTree(ref, Vec3(place.x, height, place.z) +
                                                     0.01f * Vec3(std::cos(angle), 0, std::sin(angle)));
                        }
                // Around each corner, in and out of the mesh, along its edges and across them, and out to where the
                // squares hold no polygon.
                for (const Vec3& corner : corners)
                    for (const float away : {1e-6f, 3e-5f, 0.002f, 0.01f, 0.012f, 0.6f})
                        for (int k = 0; k < 72; ++k) {
                            const float angle = static_cast<float>(k) * std::numbers::pi_v<float> / 36;
                            expectAsTheTree(ref, Vec3(corner.x, 0, corner.z) +
                                                     away * Vec3(std::cos(angle), 0, std::sin(angle)));
                        }
            }
        }
        // Most of those points lie well inside the polygon they start from, and the squares settle nearly all the
        // others, off the mesh too.
        EXPECT_GT(shortcuts, looked / 4);
        EXPECT_GT(settled, looked * 4 / 5);
        EXPECT_GT(settledOff, looked / 10);
    }

    // Between random points of the walkable ground, and into the pockets that are closed to walking, into room for
    // the whole corridor and for only a few of its polygons.
    static void ExpectCorridorsAsTheLibrarySearches(const NavMesh& mesh) {
        const dtNavMesh& polygons = *mesh._mesh;
        std::vector<std::pair<dtPolyRef, Vec3>> places;
        std::mt19937 random(11);
        for (int t = 0; t < polygons.getMaxTiles(); ++t) {
            const dtMeshTile* tile = polygons.getTile(t);
            for (int p = 0; tile->header && p < tile->header->polyCount; ++p) {
                const dtPoly& polygon = tile->polys[p];
                // A point inside the polygon, as a weighted mean of its corners.
                Vec3 point(0);
                float weights = 0;
                for (int i = 0; i < polygon.vertCount; ++i) {
                    const float weight = std::uniform_real_distribution<float>(0.1f, 1)(random);
                    const float* at = &tile->verts[3 * polygon.verts[i]];
                    point += weight * Vec3(at[0], at[1], at[2]);
                    weights += weight;
                }
                places.emplace_back(polygons.getPolyRefBase(tile) | static_cast<dtPolyRef>(p), point / weights);
            }
        }
        ASSERT_GT(places.size(), 50u);
        std::vector<std::pair<dtPolyRef, Vec3>> pockets;
        for (const auto& place : places) {
            const dtMeshTile* tile = nullptr;
            const dtPoly* polygon = nullptr;
            polygons.getTileAndPolyByRefUnsafe(place.first, &tile, &polygon);
            if (polygon->flags == 0)
                pockets.push_back(place);
        }
        const dtQueryFilter anyPolygon;
        std::uniform_int_distribution<std::size_t> pick(0, places.size() - 1);
        int partial = 0;
        for (int i = 0; i < 3000; ++i) {
            const auto& [start, from] = places[pick(random)];
            const auto& [end, to] = i % 7 == 0 && !pockets.empty()
                                        ? pockets[static_cast<std::size_t>(i) % pockets.size()]
                                        : places[pick(random)];
            const int room = i % 5 == 0 ? 3 : 1024;
            std::vector<dtPolyRef> searched(1024);
            int searchedLength = 0;
            mesh._query->findPath(start, end, &from.x, &to.x, &anyPolygon, searched.data(), &searchedLength, room);
            std::vector<dtPolyRef> found(1024);
            const int foundLength = mesh._corridors->Find(start, end, {from.x, from.y, from.z}, {to.x, to.y, to.z},
                                                          std::span(found).first(static_cast<std::size_t>(room)));
            ASSERT_EQ(searchedLength, foundLength) << i;
            searched.resize(static_cast<std::size_t>(searchedLength));
            found.resize(static_cast<std::size_t>(foundLength));
            ASSERT_EQ(searched, found) << i;
            partial += room > 3 && !found.empty() && found.back() != end;
        }
        // An end in a pocket closed to walking is never reached, and the corridor ends as near to it as it can.
        EXPECT_EQ(partial > 0, !pockets.empty());
    }
};

} // namespace Engine

namespace Gaolwick {

namespace {

using Engine::Search;
using Engine::Vec3;

constexpr float kOnTheMesh = 0.15f;
/// Beds and tubs are entered from the floor beside them.
constexpr float kOntoFurniture = 1.4f;

class FloorPlansTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    /// The prison's walkable mesh alone, baked from its navigation file.
    const Engine::NavMesh& BakePrisonMesh() {
        TableManager::Init();
        const auto& level = TableManager::TbPrisonLevel().GetById(GetParam());
        const std::string name = level.ScenePath.substr(level.ScenePath.rfind('/') + 1);
        Build("<NavSurface name='Navigation' source='navigation/" + name + ".json'/>");
        return *Engine::NavSurface::CurrentMesh();
    }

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

TEST_P(FloorPlansTest, TheLookupNearAKnownPolygonFindsWhatTheMeshsTreeFinds) {
    Engine::NavMeshPeer::ExpectNearLookupsFindWhatTheTreeFinds(BakePrisonMesh());
}

TEST_P(FloorPlansTest, TheCorridorsAreTheLibrarysPolygonForPolygon) {
    Engine::NavMeshPeer::ExpectCorridorsAsTheLibrarySearches(BakePrisonMesh());
}

INSTANTIATE_TEST_SUITE_P(Prisons, FloorPlansTest, testing::Values(1, 2, 3));

} // namespace

} // namespace Gaolwick
