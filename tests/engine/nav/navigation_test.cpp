#include "engine/assets/assets.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_surface.h"
#include "support/engine_test.h"

#include <cmath>
#include <random>

namespace Engine {
namespace {

// A thin wall at x = 5 with a doorway at z = 8..8.8, a wide bed against it, and a closed yard in the corner.
class NavigationTest : public EngineTest {
protected:
    NavigationTest() {
        Assets::Provide("test_ground.json", R"({"floors": [[0, 0, 20, 10]], "obstacles": [[3, 0.8, 5, 4]],
            "walls": [[5, 0, 5.02, 8], [5, 8.8, 5.02, 10], [15, 0, 15.2, 5], [15, 5, 20, 5.2], [2.8, 0, 3, 0.8]]})");
        Build("<NavSurface name='Ground' source='test_ground'/>");
        mesh = NavSurface::CurrentMesh();
    }

    const NavMesh* mesh;
    Ref<SceneObject> walker = Build("<NavMeshAgent name='Walker' speed='2' stoppingDistance='0.05' position='1 0 6'/>");
    Ref<NavMeshAgent> agent = walker->GetComponent<NavMeshAgent>();
};

TEST_F(NavigationTest, PathsAreStraightInTheOpenAndPartialIntoAClosedYard) {
    const NavPath open = mesh->CalculatePath({6, 0, 1}, {19, 0, 9.5f});
    EXPECT_EQ(open.corners.size(), 2u);
    EXPECT_EQ(open.corners.front(), Vec3(6, 0, 1));

    const NavPath partial = mesh->CalculatePath({10, 0, 2}, {17, 0, 2});
    EXPECT_EQ(partial.status, NavPathStatus::Partial);
    EXPECT_LT(partial.corners.back().x, 15);
    EXPECT_EQ(mesh->CalculatePath({1, 0, 1}, {50, 0, 1}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, TheNearestPointIsNeitherBehindAWallNorInAPocket) {
    EXPECT_FALSE(mesh->SamplePosition({4, 0, 2.5f}, 0.5f));
    const Vec3 bedside = mesh->SamplePosition({4.7f, 0.5f, 1.2f}, 3).value();
    EXPECT_LT(bedside.x, 3);
    EXPECT_EQ(bedside.y, 0);
}

// What was found for a point off the mesh is kept: it must be what a fresh mesh finds, for the same point searched
// to another distance too, and while many other points come and go.
TEST_F(NavigationTest, WhatIsKeptForAPointOffTheMeshIsWhatAFreshSearchFinds) {
    const std::pair<Vec3, float> asked[] = {{{4.7f, 0, 1.2f}, 3}, {{4.7f, 0, 1.2f}, 0.5f}, {{4, 0, 2.5f}, 0.5f},
                                            {{4, 0, 2.5f}, 3},    {{4, 0, 2.6f}, 3},       {{5.01f, 0, 4}, 3},
                                            {{2.9f, 0, 0.4f}, 3}, {{17, 0, 2}, 3},         {{-2, 0, 5}, 3}};
    std::mt19937 random(5);
    std::uniform_real_distribution<float> x(3.05f, 4.95f);
    std::uniform_real_distribution<float> z(0.85f, 3.95f);
    std::vector<std::optional<Vec3>> found;
    std::vector<NavPath> paths;
    // Searched first, then kept, then kept among the older answers, then forgotten and searched again.
    for (const int others : {0, 600, 1500, 2500}) {
        for (int other = 0; other < others; ++other)
            ASSERT_FALSE(mesh->SamplePosition({x(random), 0, z(random)}, 0.05f));
        for (const auto& [point, distance] : asked) {
            found.push_back(mesh->SamplePosition(point, distance));
            paths.push_back(mesh->CalculatePath(point, {12, 0, 9}));
        }
    }

    Build("<NavSurface name='Fresh' source='test_ground'/>");
    const NavMesh* fresh = NavSurface::CurrentMesh();
    ASSERT_NE(fresh, mesh);
    for (std::size_t i = 0; i < found.size(); ++i) {
        const auto& [point, distance] = asked[i % std::size(asked)];
        EXPECT_EQ(found[i], fresh->SamplePosition(point, distance)) << i;
        const NavPath path = fresh->CalculatePath(point, {12, 0, 9});
        EXPECT_EQ(paths[i].corners, path.corners) << i;
        EXPECT_EQ(paths[i].status, path.status) << i;
    }
    EXPECT_FALSE(found[2]);
    EXPECT_TRUE(found[3]);
}

TEST_F(NavigationTest, AnAgentGoesThroughTheDoorwayAndNeverOvershootsAtEightTimesSpeed) {
    Time::SetScale(8);
    agent->SetDestination({8, 0, 2});
    for (int frame = 0; frame < 100; ++frame) {
        RunFrames();
        ASSERT_TRUE(mesh->SamplePosition(walker->Position(), 0.02f)) << frame;
        ASSERT_GE(walker->Position().z, 2);
        // Measured only as far as it must, the path is still longer than exactly what its whole length is longer than.
        const float remaining = agent->RemainingDistance();
        for (const float distance : {0.0f, agent->stoppingDistance, 1.0f, std::nextafter(remaining, 0.0f), remaining})
            ASSERT_EQ(agent->RemainsMoreThan(distance), remaining > distance) << frame << " " << distance;
    }
    EXPECT_LE(glm::distance(walker->Position(), Vec3(8, 0, 2)), 0.05f);
    EXPECT_LE(agent->RemainingDistance(), agent->stoppingDistance);
    EXPECT_EQ(agent->Velocity(), Vec3(0));
}

TEST_F(NavigationTest, AnAgentKeepsItsVelocityAtTimeScaleZero) {
    agent->SetDestination({1, 0, 1});
    RunFrames(5);
    const Vec3 position = walker->Position();
    Time::SetScale(0);
    RunFrames(5);
    EXPECT_EQ(walker->Position(), position);
    EXPECT_NEAR(glm::length(agent->Velocity()), 2, 0.01f);
}

// Only lines that are measured can touch a wall, so the rectangle that answers the others must hold every line that
// does, in the rounding of floats too: lines ending on the rims, the corners, inside, and of no length.
TEST(NavWallTest, ALineIsAnsweredWithoutMeasuringOnlyWhereMeasuringWouldMissTheWall) {
    std::mt19937 random(11);
    int touching = 0;
    int missing = 0;
    for (const NavBox& box : {NavBox{{3, 0.8f}, {5, 4}}, NavBox{{5, 0}, {5.02f, 8}, 30},
                              NavBox{{80.1f, 61.3f}, {81.9f, 62.2f}, 90}, NavBox{{-40, -3}, {-38.5f, -2}, -137.5f}}) {
        const NavWall wall(box);
        const Vec2 center = (box.min + box.max) * 0.5f;
        const float reach = glm::length(box.HalfSize()) + 0.05f;
        std::uniform_real_distribution<float> near(-reach, reach);
        const float c = std::cos(box.yaw * kDegToRad);
        const float s = std::sin(box.yaw * kDegToRad);
        const auto onRim = [&] {
            // A point of the box's outline, turned back into the ground's frame.
            const Vec2 half = box.HalfSize();
            Vec2 local{near(random), near(random)};
            local[random() % 2] = (random() % 2 ? 1 : -1) * half[random() % 2 == 0 ? 0 : 1];
            local = glm::clamp(local, -half, half);
            return center + Vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
        };
        const auto anywhere = [&] { return center + Vec2(near(random), near(random)); };
        for (int line = 0; line < 20000; ++line) {
            const Vec2 from = line % 3 == 0 ? onRim() : anywhere();
            const Vec2 to = line % 7 == 0 ? from : line % 2 == 0 ? onRim() : anywhere();
            const bool measured = wall.Measure(from, to);
            ASSERT_EQ(wall.Crosses(from, to), measured) << from.x << " " << from.y << " to " << to.x << " " << to.y;
            ++(measured ? touching : missing);
        }
    }
    EXPECT_GT(touching, 10000);
    EXPECT_GT(missing, 10000);
}

TEST_F(NavigationTest, ABadSourceNamesTheFileAndTheFault) {
    Assets::Provide("bad_ground.json", R"({"floors": [[0, 0, 1]]})");
    EXPECT_THAT(ErrorOf([this] { Build("<NavSurface name='Bad' source='bad_ground'/>"); }),
                testing::HasSubstr("bad_ground: floors.0: a box is"));
}

} // namespace
} // namespace Engine
