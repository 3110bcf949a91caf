/*
 * Checks what a frame hands over for drawing: which mesh instances, particles and UI quads share a
 * draw, in what order, and what is left out because the camera cannot see it. The fixture keeps a
 * camera in the scene and builds a frame from the scene as it stands, so a test alters objects and
 * builds again to see that nothing stale carries over. The tests without the fixture work on plain
 * values such as frustum planes, property blocks, UI lists and textures. Where a quick method is
 * tested, a slow and direct reckoning gives the answer to compare with.
 */
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/pass_builder.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

#include <bit>
#include <limits>
#include <map>
#include <random>

using namespace Engine;

namespace {

class DrawListTest : public EngineTest {
protected:
    // Builds the frame anew at each call, so it must be called again after a change that a test
    // wants to see.
    static const DrawList& List() { return Rendering::Get().BuildFrame(); }

    // Built before a test's body runs. The initializer can call Build because the EngineTest base
    // is constructed before the members.
    Ref<Camera> camera = Build(R"(<Camera name="Eye" position="0 0 -10"/>)")->GetComponent<Camera>();
};

TEST_F(DrawListTest, ObjectsThatShareMeshAndMaterialAreOneCallInQueueOrder) {
    const auto square = MakeSquare();
    Place(square, {0, 0, 0}, "Shade");
    std::vector<Ref<MeshRenderer>> plain;
    for (const float x : {-1.0f, 0.0f, 1.0f})
        plain.push_back(Place(square, {x, 0, 0}));
    const Ref<MeshRenderer> mirrored = Place(square, {0, 1, 0});
    // A negative scale on one axis reverses the triangles' winding, so this square cannot share
    // the plain ones' draw.
    mirrored->Object().SetLocalScale({-1, 1, 1});

    const DrawList& list = List();
    // Three plain squares, one mirrored and one in Shade make three draws, and five squares of two
    // triangles make ten. Shade was placed first and still comes last.
    ASSERT_EQ(list.Stats().drawCalls, 3);
    EXPECT_EQ(list.Stats().triangles, 10);
    ASSERT_EQ(list.draws[0].instanceCount, 3u);
    // world[0] is the matrix's first row and its w the x position. The third instance is the
    // square placed at x = 1, so instances keep the order of placing.
    EXPECT_EQ(list.instances[list.draws[0].firstInstance + 2].world[0].w, 1);
    EXPECT_TRUE(list.draws[1].mirrored);
    EXPECT_EQ(list.draws[2].material->name, "Shade");

    // In the next frame each joins the draw that it matches now, not the one that it joined before.
    plain[0]->Object().SetLocalScale({-1, 1, 1});
    mirrored->Object().SetLocalScale({1, 1, 1});
    const DrawList& next = List();
    // plain[0], now mirrored, is met first, so its draw leads. The other draw holds plain[1],
    // plain[2] and the square that was mirrored before.
    ASSERT_EQ(next.Stats().drawCalls, 3);
    EXPECT_TRUE(next.draws[0].mirrored);
    EXPECT_EQ(next.draws[0].instanceCount, 1u);
    EXPECT_EQ(next.instances[next.draws[0].firstInstance].world[0].w, -1);
    EXPECT_FALSE(next.draws[1].mirrored);
    EXPECT_EQ(next.draws[1].instanceCount, 3u);
}

// More draws than a pass's table first holds, with the renderers' order shuffled between frames, so that most do not
// find their draw where it was and some are the first of a draw in one frame and join it in the next.
TEST_F(DrawListTest, ManyDrawsEachHoldAllThatMatchItFromFrameToFrame) {
    constexpr int kMeshes = 150;
    std::vector<std::shared_ptr<Mesh>> meshes;
    std::vector<Ref<MeshRenderer>> renderers;
    for (int mesh = 0; mesh < kMeshes; ++mesh) {
        meshes.push_back(MakeSquare(0.01f));
        for (int copy = 0; copy < 3; ++copy) {
            renderers.push_back(Place(meshes.back(), {0.02f * static_cast<float>(mesh % 100) - 1, 0, 0}));
            // The second copy of every fourth mesh faces the other way.
            if (copy == 1 && mesh % 4 == 0)
                renderers.back()->Object().SetLocalScale({-1, 1, 1});
        }
    }
    // Counts the enabled renderers by mesh and facing, straight from the objects, and asks the
    // list for the same counts. With all enabled that makes 150 draws of plain squares and 38 of
    // mirrored ones.
    const auto expect = [&](const DrawList& list) {
        std::map<std::pair<const Mesh*, bool>, std::uint32_t> wanted;
        for (const Ref<MeshRenderer>& renderer : renderers)
            if (renderer->IsActiveAndEnabled())
                ++wanted[{renderer->GetMesh().get(), renderer->Object().LocalScale().x < 0}];
        std::map<std::pair<const Mesh*, bool>, std::uint32_t> found;
        // emplace refuses a key that it has, so a second draw for the same mesh and facing fails
        // here instead of being lost in the map.
        for (const MeshDraw& draw : list.draws)
            EXPECT_TRUE(found.emplace(std::pair(draw.mesh, draw.mirrored), draw.instanceCount).second);
        EXPECT_EQ(found, wanted);
    };
    expect(List());
    // Each round starts one renderer further on: 0, 7, 14 and so on, then 1, 8, 15. Different
    // draws lose members, and a mirrored copy that is alone in its draw takes the draw with it.
    for (int frame = 0; frame < 4; ++frame) {
        // Leaving and coming back moves a renderer in the list that the passes go through.
        for (std::size_t i = static_cast<std::size_t>(frame); i < renderers.size(); i += 7)
            renderers[i]->SetEnabled(false);
        expect(List());
        for (std::size_t i = static_cast<std::size_t>(frame); i < renderers.size(); i += 7)
            renderers[i]->SetEnabled(true);
        expect(List());
    }
}

TEST_F(DrawListTest, LeavesOutWhatCannotBeSeenButKeepsItsBounds) {
    // The square reaches 1 up and down from its middle. At 5.9 its lower edge is at 4.9, inside
    // the view; at 6.1 it is at 5.1, outside.
    const Ref<MeshRenderer> square = Place(MakeSquare(2), {0, 5.9f, 0});
    EXPECT_EQ(List().Stats().drawCalls, 1);
    // Above the view, past its left side, behind the camera at z -10, and farther away than it
    // sees.
    for (const Vec3 outside : {Vec3(0, 6.1f, 0), Vec3(-4, 0, 0), Vec3(0, 0, -11), Vec3(0, 0, 1000)}) {
        square->Object().SetPosition(outside);
        EXPECT_EQ(List().Stats().drawCalls, 0);
    }

    // The view moves while the square stands still.
    square->Object().SetPosition(Vec3(0));
    EXPECT_EQ(List().Stats().drawCalls, 1);
    camera->Object().SetPosition({100, 0, -10});
    EXPECT_EQ(List().Stats().drawCalls, 0);
    camera->Object().SetPosition({0, 0, -10});
    EXPECT_EQ(List().Stats().drawCalls, 1);

    square->Object().SetLayer(LayerId("Details"));
    camera->cullingMask = ~LayerBit("Details");
    EXPECT_EQ(List().Stats().drawCalls, 0);

    camera->cullingMask = Camera::kAllLayers;
    // An inactive object is not drawn, but its bounds still follow it: the middle at 1 plus half a
    // side of 1 gives 2.
    square->Object().SetActive(false);
    square->Object().SetPosition({1, 0, 0});
    EXPECT_EQ(List().Stats().drawCalls, 0);
    EXPECT_TRUE(IsNear(square->WorldBounds().max, {2, 1, 0}));
}

// The view's test takes four planes at once; it must say what testing each plane alone says, for every box.
TEST(FrustumTest, SeesABoxWhereEachPlaneAloneWould) {
    // The plain reckoning: a box is out of view if, for one of the six planes, even its corner
    // farthest inside lies outside. glm stores matrices by column, so each row is gathered from
    // four columns.
    const auto eachPlane = [](const Mat4& viewProjection, const Bounds& box) {
        const auto row = [&](int index) {
            return Vec4(viewProjection[0][index], viewProjection[1][index], viewProjection[2][index],
                        viewProjection[3][index]);
        };
        for (int axis = 0; axis < 3; ++axis)
            for (const Vec4& plane : {row(3) + row(axis), row(3) - row(axis)}) {
                // The corner farthest along the normal takes max where the normal's part is
                // positive and min elsewhere. For the plane (1, 0, 0, 3) and a box from x -5 to -4
                // that gives -4 + 3 = -1, which is outside.
                const float innermost = plane.x * (plane.x > 0 ? box.max.x : box.min.x) +
                                        plane.y * (plane.y > 0 ? box.max.y : box.min.y) +
                                        plane.z * (plane.z > 0 ? box.max.z : box.min.z);
                // Infinity times zero is NaN, and NaN < 0 is false, so such a plane does not
                // reject the box. The endless and NaN boxes below hold the frustum to the same
                // answer.
                if (innermost + plane.w < 0)
                    return false;
            }
        return true;
    };
    const Mat4 turned = glm::rotate(Mat4(1), 0.7f, Vec3(1, 2, 3));
    const std::vector<Mat4> views{
        glm::ortho(-5.0f, 5.0f, -8.0f, 8.0f, 0.1f, 50.0f) * glm::lookAt(Vec3(0, 20, 0), Vec3(0), Vec3(0, 0, 1)),
        glm::ortho(-3.0f, 3.0f, -3.0f, 3.0f, -10.0f, 10.0f),
        glm::perspective(0.9f, 0.6f, 0.3f, 40.0f) * glm::lookAt(Vec3(4, 6, -9), Vec3(1, 0, 2), Vec3(0, 1, 0)),
        glm::perspective(1.2f, 1.5f, 0.1f, 100.0f) * turned,
    };
    std::mt19937 random(7);
    std::uniform_real_distribution<float> place(-30, 30);
    std::uniform_real_distribution<float> size(0, 6);
    std::vector<Bounds> boxes;
    for (int box = 0; box < 4000; ++box) {
        const Vec3 corner(place(random), place(random) / 3, place(random));
        // Every third box has no size and is a single point.
        boxes.push_back(
            {corner, corner + Vec3(size(random), size(random), size(random)) * (box % 3 == 0 ? 0.0f : 1.0f)});
    }
    const float far = std::numeric_limits<float>::infinity();
    boxes.push_back({Vec3(-far), Vec3(far)});
    boxes.push_back({Vec3(0, -far, 0), Vec3(0, far, 0)});
    boxes.push_back({Vec3(std::numeric_limits<float>::quiet_NaN()), Vec3(1)});

    for (const Mat4& view : views) {
        const Frustum frustum(view);
        int seen = 0;
        for (const Bounds& box : boxes) {
            EXPECT_EQ(frustum.MaySee(box), eachPlane(view, box)) << box.min.x << " " << box.min.y << " " << box.min.z;
            seen += eachPlane(view, box) ? 1 : 0;
        }
        // Each view sees some boxes and not others, so both answers are put to the test.
        EXPECT_GT(seen, 20);
        EXPECT_LT(seen, std::ssize(boxes) - 20);
    }
}

// A renderer works its world bounds out three axes at once; they must be Bounds::Transformed's to the bit, zeros' signs
// included, however its object is turned, scaled, mirrored or flattened.
TEST_F(DrawListTest, ARenderersBoundsAreItsMeshsMovedToTheWorldToTheBit) {
    std::mt19937 random(11);
    std::uniform_real_distribution<float> spread(-40, 40);
    std::uniform_real_distribution<float> scale(-3, 3);
    const auto box = std::make_shared<Mesh>("Box");
    // Two corners are enough to give the mesh a box of unequal sides, 2 by 2.15 by 3, with its
    // middle off the origin, so that mixed-up axes or signs show.
    std::vector<MeshVertex> corners(2);
    corners[0].position = Vec3(-0.3f, 0.1f, -2.5f);
    corners[1].position = Vec3(1.7f, 2.25f, 0.5f);
    box->Set(corners, std::array{0u, 1u, 0u});
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    // Unequal scale in a parent shears the turned objects below it, so their world matrices are
    // more than a turn times a scale.
    parent->SetLocalScale({2, 0.5f, 1});
    parent->SetLocalRotation(AngleAxis(25, Normalized(Vec3(1, 1, 0))));
    std::vector<Ref<MeshRenderer>> renderers;
    for (int copy = 0; copy < 300; ++copy) {
        const Ref<MeshRenderer> renderer =
            Place(copy % 2 == 0 ? box : MakeSquare(1.5f), {spread(random), spread(random), spread(random)}, "Lit",
                  copy % 3 == 0 ? parent : Ref<SceneObject>());
        Vec3 scaled(scale(random), scale(random), scale(random));
        // Every fifth object is flattened along one axis, by turns with +0 and -0: copy 5 gets -0
        // on z, copy 10 gets +0 on y.
        if (copy % 5 == 0)
            scaled[copy % 3] = copy % 10 == 0 ? 0.0f : -0.0f;
        renderer->Object().SetLocalScale(scaled);
        renderer->Object().SetLocalRotation(
            AngleAxis(spread(random) * 9, Normalized(Vec3(spread(random), spread(random), spread(random)))));
        if (copy % 7 == 0)
            renderer->Object().SetLocalRotation(Quat(1, 0, 0, 0));
        renderers.push_back(renderer);
    }
    // Compared as integers, because == takes +0 and -0 for equal.
    const auto bits = [](const Bounds& bounds) {
        return std::bit_cast<std::array<std::uint32_t, 6>>(
            std::array{bounds.min.x, bounds.min.y, bounds.min.z, bounds.max.x, bounds.max.y, bounds.max.z});
    };
    for (const Ref<MeshRenderer>& renderer : renderers)
        EXPECT_EQ(bits(renderer->WorldBounds()),
                  bits(renderer->GetMesh()->LocalBounds().Transformed(renderer->Object().WorldMatrix())));
}

TEST_F(DrawListTest, ObjectPropertiesFallBackOnTheMaterial) {
    const auto square = MakeSquare();
    Place(square, {}, "Aura");
    // A value set on the object replaces the material's for that instance alone. The first square
    // still shows the material's 1, and both stay in one draw.
    Place(square, {}, "Aura")->Properties().SetFloat("_Breath_Rate", 7);
    const DrawList& list = List();
    ASSERT_EQ(list.draws.size(), 1u);
    EXPECT_EQ(list.instances[0].properties[1].x, 1);
    EXPECT_EQ(list.instances[1].properties[1].x, 7);
}

// The first values set lie in the block and the rest on the heap: each is found, and set again in its place, wherever
// it lies.
TEST(PropertyBlockTest, KeepsEachValueUnderItsNameHoweverManyThereAre) {
    PropertyBlock block;
    const std::array<PropertyId, 5> names{"_Color", "_AnimState", "_FadeDist", "_Breath_Rate", "_Glow"};
    EXPECT_TRUE(block.IsEmpty());
    for (std::size_t set = 0; set < names.size(); ++set) {
        // The loop below ends at this same name and overwrites the float. After the round with set
        // = 2, name 1 holds (1, 2, 0, 0).
        block.SetFloat(names[set], static_cast<float>(set));
        // All set so far are set again, to values that tell when.
        for (std::size_t again = 0; again <= set; ++again)
            block.SetVector(names[again], Vec4(static_cast<float>(again), static_cast<float>(set), 0, 0));
        for (std::size_t name = 0; name < names.size(); ++name) {
            const Vec4* found = block.FindVector(names[name]);
            ASSERT_EQ(found != nullptr, name <= set) << name << " after " << set;
            if (found) {
                EXPECT_EQ(*found, Vec4(static_cast<float>(name), static_cast<float>(set), 0, 0)) << name;
            }
        }
        // A name that is not set reads as zeros through GetVector but as null through FindVector,
        // which can thus tell an absent value from a zero one.
        EXPECT_EQ(block.GetVector("_Missing"), Vec4(0));
        EXPECT_FALSE(block.IsEmpty());
    }
    block.Clear();
    EXPECT_TRUE(block.IsEmpty());
    for (const PropertyId& name : names)
        EXPECT_EQ(block.FindVector(name), nullptr);
    // The last name is now the first to be set, so an old value that Clear had left findable would
    // show in the lookup of names[0].
    block.SetFloat(names[4], 9);
    EXPECT_EQ(block.GetFloat(names[4]), 9);
    EXPECT_EQ(block.FindVector(names[0]), nullptr);
}

TEST_F(DrawListTest, AllParticlesAreOneCallAndFollowScaledTime) {
    const Ref<SceneObject> effect = Build(R"(
        <ParticleSystem name="Effect" burst="3" rate="10" duration="1" lifetime="2" speed="0.1">
          <ParticleSystem name="Late" delay="0.5" burst="100" maxParticles="4" lifetime="2" speed="0.1" shape="Coin"/>
        </ParticleSystem>)");
    const Ref<ParticleSystem> system = effect->GetComponent<ParticleSystem>();
    // The burst of 3 and, at 10 a second, 2 more in a quarter second make 5 particles of two
    // triangles each. Late still waits for its half second.
    RunSeconds(0.25);
    EXPECT_EQ(List().Stats().triangles, 2 * 5);
    // At 1.25 seconds emission has ended after 3 + 10 particles, and Late's burst of 100 is cut to
    // its maxParticles, 4. The tolerance of 2 triangles allows for one particle more or less.
    RunSeconds(1);
    EXPECT_EQ(List().Stats().drawCalls, 1);
    EXPECT_NEAR(List().Stats().triangles, 2 * (13 + 4), 2);

    // Five seconds would outlast the lifetime of 2, but at scale 0 nothing ages. Two more scaled
    // seconds bring the clock to 3.25, past second 3, by which the last particle has died.
    Time::SetScale(0);
    RunSeconds(5);
    EXPECT_TRUE(system->IsAlive());
    Time::SetScale(1);
    RunSeconds(2);
    EXPECT_FALSE(system->IsAlive());

    // Play on the parent starts the child again too, delay included: 0.6 seconds is just past
    // Late's 0.5.
    system->Play();
    RunSeconds(0.6);
    EXPECT_EQ(effect->Find("Late")->GetComponent<ParticleSystem>()->Particles().size(), 4u);
    effect->SetActive(false);
    EXPECT_TRUE(system->Particles().empty());
}

TEST(UiDrawListTest, JoinsNeighboursUntilATextureOrClipDiffers) {
    const Texture sprites(1, 1), otherSprites(1, 1);
    const std::array<UiVertex, 4> quad;
    UiDrawList canvas;
    // The second and third quads name no sprite texture, which clashes with nothing, so they join
    // the first one's batch.
    canvas.AddQuads({.sprites = &sprites, .clip = {}}, quad);
    canvas.AddQuads({.clip = {}}, quad);
    canvas.AddQuads({}, quad);
    EXPECT_EQ(canvas.Batches().size(), 1u);

    UiDrawList frame;
    frame.AddQuads({.sprites = &otherSprites, .clip = {}}, quad);
    // The canvas uses other sprites than the quad before it and so gets its own batch. That begins
    // after the first quad's 6 indices and holds 3 times 6, each raised by the 4 vertices already
    // there.
    frame.Append(canvas);
    const std::array<UiVertex, 8> twoQuads;
    frame.AddQuads({.sprites = &sprites, .clip = UiClip{0, 0, 1, 1}}, twoQuads);
    ASSERT_EQ(frame.Batches().size(), 3u);
    EXPECT_EQ(frame.Batches()[1].firstIndex, 6u);
    EXPECT_EQ(frame.Batches()[1].indexCount, 18u);
    EXPECT_EQ(frame.Indices()[6], 4u);
    // Each quad is two triangles around its own four corners.
    EXPECT_EQ(std::vector(frame.Indices().end() - 12, frame.Indices().end()),
              (std::vector<std::uint32_t>{16, 17, 18, 16, 18, 19, 20, 21, 22, 20, 22, 23}));
}

TEST(UiDrawListTest, KeepsTheLastFramesQuadsOnlyWhereTheyAreStillTheSame) {
    const auto quad = [](float x) {
        std::array<UiVertex, 4> corners;
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i].position = {x, static_cast<float>(i), 0};
        return corners;
    };
    const auto xs = [](const UiDrawList& list) {
        std::vector<float> found;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
            found.push_back(list.Vertices()[i].position.x);
        return found;
    };
    const auto indices = [](const UiDrawList& list) {
        return std::vector(list.Indices().begin(), list.Indices().end());
    };
    const std::vector<std::uint32_t> twoQuads{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7};

    UiDrawList list;
    list.AddQuads({}, quad(1));
    UiDrawList::Mark second = list.Here();
    list.AddQuads({}, quad(2));

    list.Clear();
    list.AddQuads({}, quad(3));
    // quad(3) takes as much room as quad(1) did, so the second quad still lies where the mark was
    // set, and the true below can declare it unchanged.
    ASSERT_TRUE(list.WasHere(second));
    second = list.Here();
    list.AddQuads({}, quad(2), true);
    EXPECT_EQ(xs(list), (std::vector<float>{3, 2}));
    EXPECT_EQ(indices(list), twoQuads);

    // Triangles first: the quad is no longer where it was, nor are its indices.
    list.Clear();
    const std::array<UiVertex, 3> triangle;
    // Three vertices and three indices now come before the quad instead of four and six, so its
    // own indices start from 3.
    list.AddTriangles({}, triangle, std::array<std::uint32_t, 3>{0, 2, 1});
    EXPECT_FALSE(list.WasHere(second));
    list.AddQuads({}, quad(4));
    EXPECT_EQ(indices(list), (std::vector<std::uint32_t>{0, 2, 1, 3, 4, 5, 3, 5, 6}));

    // Nor is anything in the frame after that, nor after a frame in which it was not added.
    list.Clear();
    EXPECT_FALSE(list.WasHere(second));
    list.Clear();
    list.AddQuads({}, quad(5));
    list.AddQuads({}, quad(6));
    EXPECT_EQ(xs(list), (std::vector<float>{5, 6}));
    EXPECT_EQ(indices(list), twoQuads);
}

TEST(TextureTest, ReportsChangedRowsAndRefusesWritesOutside) {
    Texture texture(4, 8, TextureFormat::R8);
    const std::array<std::uint8_t, 6> bytes{1, 2, 3, 4, 5, 6};
    const std::uint32_t before = texture.Version();
    // Two rows of two texels, read with a stride of 3 bytes: 1 and 2 go to row 2, 4 and 5 to row
    // 3, in columns 1 and 2.
    texture.Write(1, 2, 2, 2, bytes.data(), 3);
    const std::uint32_t between = texture.Version();
    texture.Write(0, 6, 1, 1, bytes.data());

    EXPECT_EQ(texture.Texels()[3 * 4 + 2], 5);
    // Changes are told as one span: rows 2, 3 and 6 were written, so rows 2 to 6 are reported,
    // five in all. Since the version in between, row 6 alone has changed.
    EXPECT_EQ(texture.RowsChangedSince(before).first, 2);
    EXPECT_EQ(texture.RowsChangedSince(before).count, 5);
    EXPECT_EQ(texture.RowsChangedSince(between).count, 1);
    // Columns 3 and 4 of a width of 4, then texels 30 to 32 where 31 is the last: each runs one
    // past the end.
    EXPECT_THROW(texture.Write(3, 0, 2, 1, bytes.data()), std::out_of_range);
    EXPECT_THROW(texture.Store(30, 3, bytes.data()), std::out_of_range);
}

} // namespace
