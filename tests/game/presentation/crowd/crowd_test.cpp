/*
 * Checks how crowd characters are drawn: bone frames are unpacked and baked into shared textures,
 * and each character's renderer is told which texels to show. PlayAnim reserves the texels, a
 * later engine frame bakes them, and ManualUpdate shows the frame of the time reached before its
 * own step, which is why a step is so often followed by ManualUpdate(0). A small made-up asset
 * serves the tests that count texels, while the picture tests compare silhouettes of real
 * characters with a skeletal model. The last tests cover the mesh levels of a skeletal model and
 * the shadows, which share one mesh.
 */
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/template.h"
#include "game/presentation/crowd/actor_shadows_manager.h"
#include "game/presentation/crowd/character.h"
#include "game/presentation/crowd/character_asset.h"
#include "game/presentation/crowd/skinned_mesh_lod.h"
#include "platform/gl/offscreen_renderer.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

#include <glm/gtc/packing.hpp>

#include <cstring>

using namespace Engine;
using namespace Gaolwick;
using testing::HasSubstr;

namespace {

constexpr int kFrameCount = 10;

/// A square on one bone, which rises by a tenth in each frame of the clips "Loop" and "Once".
std::shared_ptr<CharacterAsset> MakeAsset() {
    auto asset = std::make_shared<CharacterAsset>();
    asset->Name = "Dummy";
    asset->Material = Material::Load("Crowd");
    asset->BoneNames = {"Hand"};
    // "Tail" is not among the bones, so it must get no socket. The alias "Wave" names two clips,
    // and the first, "Once", is the one that plays.
    asset->ExportBoneNames = {"Hand", "Tail"};
    asset->AnimAliasList = {{"Wave", "Once"}, {"Wave", "Loop"}};
    // Two levels of four vertices each, every vertex wholly on bone 0. The pair {-2, 2} is the
    // range that baked positions are scaled to.
    for (const float side : {1.0f, 2.0f})
        asset->SkinnedMeshLodList.push_back(
            {MakeSquare(side), 1, {-2, 2}, std::vector(4, BoneWeight{{}, {1}}), {Mat4(1)}, {}});

    // With a single bone there is one matrix for each frame, and frame 7 lifts the square by 0.7.
    std::vector<Mat4> bones;
    for (int frame = 0; frame < kFrameCount; ++frame)
        bones.push_back(ComposeMatrix({0, frame * 0.1f, 0}, kNoRotation, Vec3(1)));
    for (const bool loops : {true, false}) {
        // Both levels of a clip share one frames object, so a change made through either is seen
        // by both. The clips run at ten frames a second: 0.55 seconds lies in frame 5. "Loop" is
        // index 0 and "Once" index 1, which the tests rely on.
        const auto frames = std::make_shared<LodAnimFramesData>(LodAnimFramesData::Compress(bones, 0.001f));
        asset->AnimClips.push_back({loops ? "Loop" : "Once", 1, kFrameCount, kFrameCount, loops, {frames, frames}, {}});
    }
    return asset;
}

class CrowdTest : public EngineTest {
protected:
    Ref<Character> Spawn() {
        const Ref<Character> character = SceneObject::Create("Figure")->AddComponent<Character>();
        // Takes the fixture's asset as it is at this moment, so a test that replaces or alters it
        // does so before spawning.
        character->SetAsset(asset);
        return character;
    }
    static const MeshRenderer& RendererOf(const Ref<Character>& character) {
        return *character->GetComponent<MeshRenderer>();
    }

    std::shared_ptr<CharacterAsset> asset = MakeAsset();
};

TEST(BoneFramesTest, ReadsTheStoredFormat) {
    // Position steps 300, 0 and 127; w is the largest; y is stored as 4095, a quarter turn. A spare byte follows.
    LodAnimFramesData data(1, {{{-1, 5, 0.01f}, {2, 3, 1}, {0, 1, 1}}},
                           {0xAC, 0x02, 0, 127, 3, 0x80, 0x10, 0xFF, 0x1F, 0x80, 0x10, 0xFF});
    // A quarter turn about y swings the forward point to {1, 0, 0}, so the stored position is {2,
    // 2, 1}. Its x is -1 plus 300 steps of 0.01.
    EXPECT_TRUE(IsNear(TransformPoint(data.Frames().at(0), kForward), {3, 2, 1}));
}

TEST(BoneFramesTest, CompressingKeepsEveryKindOfRotation) {
    std::vector<Mat4> bones;
    // Between them the angles make each quaternion component the largest in turn, some with a
    // negative w, and {90, 0, 0} makes x and w equal.
    for (const Vec3 angles : {Vec3(0), {170, 10, 0}, {5, 200, 20}, {0, 30, 185}, {90, 0, 0}, {-40, 300, 77}})
        bones.push_back(ComposeMatrix(angles / 100.0f, FromEuler(angles), Vec3(1)));
    LodAnimFramesData data = LodAnimFramesData::Compress(bones, 0.001f);
    // Compares a moved point and not the quaternions, because q and -q are the same rotation.
    for (std::size_t bone = 0; bone < bones.size(); ++bone)
        EXPECT_TRUE(IsNear(TransformPoint(data.Frames()[bone], {1, 2, 3}), TransformPoint(bones[bone], {1, 2, 3})));
}

TEST_F(CrowdTest, RangesAreHandedOutFirstFit) {
    const auto reserve = [](int length) { return AnimTexture::Reserve(length, AnimAccuracy::Low); };
    EXPECT_THROW(AnimTexture::Reserve(1, static_cast<AnimAccuracy>(3)), std::out_of_range);
    // A row holds 2048 texels, so 2050 fill the first row and two of the next, and the next free
    // texel is {2, 1}.
    AnimTexture* first = reserve(2050).texture;
    const int rest = first->AvailableSize();
    const AnimTexture::Range tooLong = reserve(rest + 1);
    EXPECT_NE(tooLong.texture, first);
    EXPECT_EQ(tooLong.start, TexelPos{});
    // Goes back to the first texture although a newer one has room, and fills it to the last
    // texel: the write position is then one row past the end.
    EXPECT_EQ(reserve(rest).start, (TexelPos{2, 1}));
    EXPECT_EQ(first->WritePos(), (TexelPos{0, 2048}));
}

TEST_F(CrowdTest, AClipIsBakedOnceForEachLevelItIsShownAtInFrameMajorOrderWithOneUpload) {
    // Takes 2040 texels first, so that the clip's 40 texels, 4 vertices by 10 frames, run over the
    // end of the 2048 wide row.
    const Texture& texture = *AnimTexture::Reserve(2040, CharacterAsset::kAnimAccuracy).texture->Texture();
    const std::uint32_t version = texture.Version();
    Spawn()->PlayAnim("Loop");
    Spawn()->PlayAnim("Loop");
    // This character plays nothing, so its level alone must not cause a bake.
    Spawn()->SwitchLod(1);
    const auto& ranges = asset->AnimClips[0].LodAnimDataList;
    ASSERT_EQ(ranges.size(), 2u);
    EXPECT_FALSE(ranges[1]) << "No character shows the clip at the coarser level";
    EXPECT_EQ(ranges[0]->StartPos(), (TexelPos{2040, 0}));
    EXPECT_FALSE(ranges[0]->Ready());

    RunFrames();
    EXPECT_TRUE(ranges[0]->Ready());
    EXPECT_FALSE(ranges[1]);
    // Two characters play the clip, yet the texture changes only once.
    EXPECT_EQ(texture.Version(), version + 1);
    // Three halves to a texel.
    ASSERT_EQ(texture.BytesPerTexel(), 6);
    // Frame 7, vertex 1: all vertices of a frame lie together, so the texel is 7 * 4 + 1 after the
    // start.
    std::array<std::uint16_t, 3> texel{};
    std::memcpy(texel.data(), &texture.Texels()[(2040 + 7 * 4 + 1) * sizeof texel], sizeof texel);
    const Vec3 stored(glm::unpackHalf1x16(texel[0]), glm::unpackHalf1x16(texel[1]), glm::unpackHalf1x16(texel[2]));
    // Undoes the scaling from the range -2 to 2. The corner at y 0.5 is lifted by 0.7 to 1.2,
    // which is stored as (1.2 + 2) / 4 = 0.8.
    EXPECT_TRUE(IsNear(stored * 4.0f - 2.0f, {-0.5f, 1.2f, 0}));
}

TEST_F(CrowdTest, AFrameThatAsksForMuchBakingStartsTheRestInTheFramesAfter) {
    // A figure of 4,000 vertices: each of its clips takes 40,000 texels, and two are more than a frame starts.
    const std::vector<MeshVertex> vertices(4000, MeshVertex{Vec3(0), kUp, {}});
    auto mesh = std::make_shared<Mesh>("Crowded");
    mesh->Set(vertices, std::array{0u, 1u, 2u});
    // The weights must grow with the mesh, since an asset whose weights do not match its vertices
    // is refused.
    for (CharacterLodData& level : asset->SkinnedMeshLodList) {
        level.StaticMesh = mesh;
        level.BoneWeights = std::vector(vertices.size(), BoneWeight{{}, {1}});
    }
    Spawn()->PlayAnim("Loop");
    Spawn()->PlayAnim("Once");
    const BakeAnimData& loop = *asset->AnimClips[0].LodAnimDataList[0];
    const BakeAnimData& once = *asset->AnimClips[1].LodAnimDataList[0];
    ASSERT_EQ(loop.Length(), 40'000);
    // The clips are baked in the order they were asked for, and the second must wait for a frame
    // of its own, not be dropped.
    RunFrames();
    EXPECT_TRUE(loop.Ready());
    EXPECT_FALSE(once.Ready());
    RunFrames();
    EXPECT_TRUE(once.Ready());
}

TEST_F(CrowdTest, FaultyDataIsRefusedAndTheCharacterStandsStill) {
    using Damage = void (*)(CharacterAsset&);
    // Each case pairs one fault with a word its error must contain. The first asks for four texels
    // more than a texture holds, and the second for 15 frames where 10 are stored. The third names
    // bone 1 in a slot whose weight is 0, so indices are checked whatever their weight.
    const std::pair<Damage, const char*> cases[] = {
        {[](CharacterAsset& a) { a.AnimClips[0].FrameCount = AnimTexture::kTexelCount / 4 + 1; }, "texels"},
        {[](CharacterAsset& a) { a.AnimClips[0].FrameCount = kFrameCount + 5; }, "too few bone frames"},
        {[](CharacterAsset& a) { a.SkinnedMeshLodList[0].BoneWeights[2].bones[3] = 1; }, "bone 1"},
        {[](CharacterAsset& a) { a.SkinnedMeshLodList[0].BoneWeights.pop_back(); }, "bone weights"},
        {[](CharacterAsset& a) {
             *a.AnimClips[0].LodAnimFrames[0] = {kFrameCount, {}, {0, 0, 0, 3, 0x80}};
         },
         "cut short"},
        {[](CharacterAsset& a) {
             *a.AnimClips[0].LodAnimFrames[0] = {1, {}, {0, 0, 0, 4, 0, 0, 0}};
         },
         "malformed"}};
    for (const auto& [damage, complaint] : cases) {
        // Every case needs a fresh asset, since the damage stays in it.
        asset = MakeAsset();
        damage(*asset);
        const Ref<Character> character = Spawn();
        character->PlayAnim("Loop");
        RunFrames(2);
        // Steps well into the clip and then shows that time, so a frame would be handed to the
        // renderer if the fault had gone unnoticed. Empty properties mean that none was.
        character->ManualUpdate(0.95f);
        character->ManualUpdate(0);
        EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("'Loop' of 'Dummy'"), HasSubstr(complaint)));
        EXPECT_TRUE(RendererOf(character).Properties().IsEmpty()) << complaint;
    }
}

TEST_F(CrowdTest, TimeWrapsOrHoldsAndTheFrameComesFromBeforeTheStep) {
    // At speed 2, a step of 0.625 reaches 1.25 seconds of a one-second clip: wrapping gives 0.25,
    // frame 2, and holding gives the last frame, 9. An empty option leaves the choice to the clip.
    const std::tuple<const char*, std::optional<bool>, int> cases[] = {
        {"Loop", {}, 2}, {"Once", {}, 9}, {"Loop", false, 9}, {"Once", true, 2}, {"Wave", {}, 9}};
    for (const auto& [clip, loop, frame] : cases) {
        const Ref<Character> character = Spawn();
        // A socket follows its bone only while something hangs on it.
        SceneObject::Create("Prop", character->Object().Find("BoneSocket_Hand"));
        character->PlayAnim(clip, loop, 2);
        character->ManualUpdate(0.625f);
        EXPECT_EQ(character->AnimFrameIndex(), 0);
        character->ManualUpdate(0);
        EXPECT_EQ(character->AnimFrameIndex(), frame) << clip;
        EXPECT_TRUE(IsNear(character->Object().Find("BoneSocket_Hand")->Position(), {0, frame * 0.1f, 0}));
        // Only the "Hand" socket was made.
        EXPECT_EQ(character->Object().ChildCount(), 1);
    }
}

TEST_F(CrowdTest, AnEmptySocketWaitsAndFollowsItsBoneFromTheStepAfterSomethingHangsOnIt) {
    // A prop is made on the socket, or moved onto it from elsewhere, as a pooled effect is.
    using Hang = void (*)(const Ref<SceneObject>& socket, const Ref<SceneObject>& elsewhere);
    const std::pair<Hang, const char*> ways[] = {
        {[](const Ref<SceneObject>& socket, const Ref<SceneObject>&) { SceneObject::Create("Prop", socket); }, "made"},
        {[](const Ref<SceneObject>& socket, const Ref<SceneObject>& elsewhere) { elsewhere->SetParent(socket); },
         "moved"}};
    for (const auto& [hang, way] : ways) {
        const Ref<Character> character = Spawn();
        const Ref<SceneObject> socket = character->Object().Find("BoneSocket_Hand");
        const Ref<SceneObject> elsewhere = SceneObject::Create("Pooled");
        character->PlayAnim("Loop");
        character->ManualUpdate(0.35f);
        character->ManualUpdate(0);
        // The frame is already 3 and does not change again before the prop is hung. The socket
        // must then still catch up, so it cannot wait for a change of frame.
        character->ManualUpdate(0);
        EXPECT_EQ(socket->Position(), Vec3(0)) << "Nothing hangs on it";

        hang(socket, elsewhere);
        character->ManualUpdate(0);
        EXPECT_TRUE(IsNear(socket->Position(), {0, 0.3f, 0})) << way;
        // From 0.35 to 0.55 seconds, which is frame 5 once the next step shows it.
        character->ManualUpdate(0.2f);
        character->ManualUpdate(0);
        EXPECT_TRUE(IsNear(socket->Position(), {0, 0.5f, 0})) << way;
    }

    const Ref<Character> character = Spawn();
    const Ref<SceneObject> socket = character->Object().Find("BoneSocket_Hand");
    SceneObject::Create("Prop", socket);
    character->PlayAnim("Loop");
    character->ManualUpdate(0.5f);
    character->ManualUpdate(0);
    EXPECT_TRUE(IsNear(socket->Position(), {0, 0.5f, 0}));

    // Another asset's sockets start again, and one whose clip is gone stands in the bind pose.
    asset = MakeAsset();
    asset->AnimClips.clear();
    character->SetAsset(asset);
    character->ManualUpdate(0);
    EXPECT_TRUE(IsNear(socket->Position(), Vec3(0)));
}

TEST_F(CrowdTest, ANameRestartsAnIndexGoesOnAndAnUnknownOneKeepsTheClip) {
    const Ref<Character> character = Spawn();
    character->PlayAnim("Loop");
    character->ManualUpdate(0.25f);
    // The same clip by index keeps its time, and the two unknown requests are logged as not found.
    // The one for "Fly" still sets the speed to 2, so the time becomes 0.25 + 0.25 * 2 = 0.75.
    character->PlayAnimByIndex(0);
    character->PlayAnimByIndex(-1);
    character->PlayAnim("Fly", {}, 2);
    character->ManualUpdate(0.25f);
    EXPECT_EQ(TakeErrors(), "Asset:Dummy 找不到动画下标:-1\nAsset:Dummy 找不到动画:Fly\n");
    EXPECT_EQ(character->AnimTime(), 0.75f);
    // By name, even the clip that is already playing starts again at 0.
    character->PlayAnim("Loop");
    EXPECT_EQ(character->AnimTime(), 0);
}

TEST_F(CrowdTest, AClipOfOneFrameReplacesThePoseOfTheClipBefore) {
    asset->AnimClips[1].FrameCount = 1;
    const Ref<Character> character = Spawn();
    // Both clips are asked for before the frame runs, so both are baked in it. "Once" comes first
    // and takes texels 0 to 3, and "Loop" begins at 4.
    character->PlayAnim("Once");
    character->PlayAnim("Loop");
    RunFrames();
    character->ManualUpdate(0.55f);
    character->ManualUpdate(0);
    ASSERT_EQ(character->AnimFrameIndex(), 5);

    character->PlayAnim("Once");
    character->ManualUpdate(0.1f);
    EXPECT_EQ(character->AnimFrameIndex(), 0);
    // The first value is the texel where the shown frame starts. It would still be 4 + 5 * 4 = 24
    // if the pose of "Loop" had stayed.
    EXPECT_EQ(RendererOf(character).Properties().GetVector("_AnimState"), Vec4(0, -2, 2, 1));
}

TEST_F(CrowdTest, ALevelSwitchKeepsTheFrameShowsTheLevelBeforeUntilTheClipIsBakedAndAMissingLevelIsClamped) {
    const Ref<Character> character = Spawn();
    const MeshRenderer& renderer = RendererOf(character);
    EXPECT_EQ(renderer.GetMaterial()->renderQueue, 2000);
    character->PlayAnim("Loop");
    RunFrames();
    character->ManualUpdate(0.55f);
    character->ManualUpdate(0);
    EXPECT_EQ(renderer.GetMaterial()->renderQueue, 2001);

    // There are levels 0 and 1 only, so 7 is held to 1 and -1 to 0. Going back to 0 needs no wait,
    // as the clip is already baked there.
    for (const auto& [asked, shown] : {std::pair(7, 1), std::pair(-1, 0)}) {
        character->SwitchLod(asked);
        if (shown == 1) {
            // The clip is baked at the coarser level only now, and until then the finer one stays.
            EXPECT_EQ(renderer.GetMesh(), asset->SkinnedMeshLodList[0].StaticMesh);
            EXPECT_EQ(renderer.Properties().GetFloat("_AnimState"), 5 * 4);
            RunFrames();
            character->ManualUpdate(0);
        }
        EXPECT_EQ(renderer.GetMesh(), asset->SkinnedMeshLodList[shown].StaticMesh);
        // Each level has its own place in the queue: 2001 for the finer, 2002 for the coarser.
        EXPECT_EQ(renderer.GetMaterial()->renderQueue, 2001 + shown);
        EXPECT_EQ(character->AnimFrameIndex(), 5);
        // The clip's frames of the finer level were baked first, and this frame starts five of four vertices in.
        EXPECT_EQ(renderer.Properties().GetFloat("_AnimState"), shown * 4 * kFrameCount + 5 * 4);
    }
}

/// A figure seen from the side, in silhouette.
class CrowdPictureTest : public CrowdTest {
protected:
    void SetUp() override {
        CrowdTest::SetUp();
        host.screenSize = {160, 160};
        Build(
            R"(<Camera name="Eye" position="-10 1 0" rotation="0 90 0" orthographicSize="1.5" clearColor="#00000000"/>)");
    }
    // The camera clears to alpha 0, so the alpha channel alone is the silhouette.
    std::vector<std::uint8_t> Outline() { return gl.Capture(Rendering::Get().BuildFrame()).pixels; }
    /// The pixels that one outline covers and the other does not.
    static int Difference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
        // Looks at every fourth byte, the alpha, and counts only differences above 128, so that
        // faint ones at the edges do not matter. Both pictures must have the same size.
        int count = 0;
        for (std::size_t alpha = 3; alpha < a.size(); alpha += 4)
            count += std::abs(a[alpha] - b[alpha]) > 128;
        return count;
    }
    /// Runs that far into the clip, which has been baked.
    static void ShowRunAt(const Ref<Character>& character, float time) {
        // Adds to the time already reached; the step of 0 then shows it. A time of 0 shows the
        // present frame again.
        character->ManualUpdate(time);
        character->ManualUpdate(0);
    }

    Platform::OffscreenRenderer gl;
};

TEST_F(CrowdPictureTest, TheShaderPlaysTheSamePoseAsTheSkeletonInOneCallForAll) {
    std::vector<Ref<Character>> crowd;
    for (int count = 0; count < 20; ++count) {
        // All twenty stand in the same place, so together they have the outline of one figure and
        // can be compared with the single skeletal model.
        crowd.push_back(Instantiate("characters/Jailer")->GetComponent<Character>());
        crowd.back()->PlayAnim("Run");
    }
    const std::vector<std::uint8_t> atRest = Outline();
    RunFrames();
    // Just past the start of frame 3, so that rounding cannot fall back into frame 2.
    const float time = 3.001f / crowd[0]->CurrentAnimClip()->FrameRate;
    for (const Ref<Character>& character : crowd)
        ShowRunAt(character, time);
    const std::vector<std::uint8_t> baked = Outline();
    EXPECT_EQ(Rendering::Get().BuildFrame().Stats().drawCalls, 1);

    for (const Ref<Character>& character : crowd)
        character->Object().SetActive(false);
    Instantiate("characters/Jailer_Stage")->GetComponent<SkeletalPlayer>()->Sample("Run", time);
    // Without this check, two pictures of an unmoved figure would pass the next one.
    EXPECT_GT(Difference(baked, atRest), 200);
    EXPECT_LT(Difference(baked, Outline()), 10);
}

TEST_F(CrowdPictureTest, TheCourtsFadeShowsTheBakedPoseSeenThroughByWhatItsAlphaLacksWhateverTheLevel) {
    const Ref<Character> character = Instantiate("characters/Court_Ghost")->GetComponent<Character>();
    const MeshRenderer& renderer = RendererOf(character);
    character->PlayAnim("Run");
    const std::vector<std::uint8_t> atRest = Outline();
    RunFrames();
    ShowRunAt(character, 3.001f / character->CurrentAnimClip()->FrameRate);
    const std::vector<std::uint8_t> baked = Outline();
    const std::shared_ptr<Material> own = renderer.GetMaterial();

    const std::shared_ptr<Material> fade = Material::Load("HellFade");
    const Color tint{0.5f, 0.6f, 0.7f, 1};
    // Set without a colour and then with one, so the same look must also accept a new colour.
    character->SetLook(fade);
    character->SetLook(fade, tint);
    EXPECT_EQ(renderer.GetMaterial()->shader, fade->shader);
    EXPECT_EQ(renderer.GetMaterial()->renderQueue, fade->renderQueue) << "A see-through look keeps its queue";
    EXPECT_GT(Difference(baked, atRest), 200);
    EXPECT_LT(Difference(baked, Outline()), 10) << "The fade shows the baked pose, not the bind pose";

    // A new level is a new material, whose values begin again: the colour stays.
    character->SwitchLod(1);
    ShowRunAt(character, 0);
    EXPECT_EQ(renderer.Properties().GetColor("_Color"), tint);
    character->SwitchLod(0);
    character->SetLook(fade, {1, 1, 1, 0});
    // An alpha of 0 must leave an empty picture, the same as one of zeros.
    EXPECT_LT(Difference(Outline(), std::vector<std::uint8_t>(baked.size())), 10) << "Faded out";

    // Taking the look off brings back the very same material as before and removes the colour with
    // it.
    character->SetLook(nullptr);
    EXPECT_EQ(renderer.GetMaterial(), own);
    EXPECT_FALSE(renderer.Properties().FindVector("_Color"));
    EXPECT_LT(Difference(baked, Outline()), 10);
}

TEST_F(CrowdTest, ASkeletalModelSwapsItsMeshUpToItsLast) {
    // Made inactive, so that the target and the list are in place before the component is switched
    // on.
    const Ref<SceneObject> figure = Instantiate("characters/Cook_Stage", {}, Activation::Inactive);
    const Ref<SkinnedMeshLod> lod = figure->AddComponent<SkinnedMeshLod>();
    lod->Target = figure->GetComponentInChildren<SkinnedMeshRenderer>(Search::IncludeInactive);
    lod->LodList = {MakeSquare(), MakeSquare()};
    const std::shared_ptr<Mesh> fine = lod->Target->GetMesh();
    figure->SetActive(true);
    lod->SwitchLod(5);
    EXPECT_EQ(lod->Target->GetMesh(), lod->LodList[1]);
    // Switching the figure off and on must bring back the mesh it had at first, which is not in
    // the list.
    figure->SetActive(false);
    figure->SetActive(true);
    EXPECT_EQ(lod->Target->GetMesh(), fine);
}

TEST_F(CrowdTest, ShadowsLastOneFrameAndAreCapped) {
    const Ref<ActorShadowsManager> shadows = ActorShadowsManager::Instance();
    struct Case {
        int asked;
        int drawn;
        float x;
    };
    // The same shadows in another place, and again standing still, keep their count and follow.
    for (const auto& [asked, drawn, x] : {Case{1, 0, 3}, {2, 2, 3}, {2, 2, 5}, {2, 2, 5}, {676, 675, 3}, {0, 0, 3}}) {
        for (int count = 0; count < asked; ++count)
            shadows->Show({x, 1, 0});
        RunFrames();
        const MeshRenderer& renderer = *shadows->GetComponent<MeshRenderer>();
        // Each shadow is a square of two triangles, one unit wide and 0.1 above the point asked
        // for. An empty mesh has no bounds worth checking.
        EXPECT_EQ(renderer.GetMesh()->TriangleCount(), 2 * drawn);
        EXPECT_TRUE(drawn == 0 || IsNear(renderer.WorldBounds().max, {x + 0.5f, 1.1f, 0.5f}));
    }
}

// Shadows that keep their number have only the moved ones' corners moved in place: the mesh and its bounds must be
// what writing them all afresh gives.
TEST_F(CrowdTest, MovedShadowsMatchShadowsWrittenAfresh) {
    const Ref<ActorShadowsManager> shadows = ActorShadowsManager::Instance();
    shadows->Show({});
    RunFrames();
    const MeshRenderer& renderer = *shadows->GetComponent<MeshRenderer>();
    const auto show = [&](const std::vector<Vec3>& positions) {
        for (const Vec3& position : positions)
            shadows->Show(position);
        RunFrames();
        return std::pair(renderer.GetMesh()->Vertices(), renderer.WorldBounds());
    };
    const std::vector<Vec3> first{{0, 0, 0}, {2, 0, 1}, {-3, 1, 4}};
    // The one at the edge of the bounds moves out, or in; none moves; all move, one onto another's place.
    const std::vector<std::vector<Vec3>> moves{{{0, 0, 0}, {2, 0, 1}, {-5, 1, 6}},
                                               {{0, 0, 0}, {2, 0, 1}, {-1, 0.5f, 2}},
                                               first,
                                               {{1, 2, 3}, {2, -4, 1}, {1, 2, 3}}};
    for (const std::vector<Vec3>& moved : moves) {
        // Three shadows before and three after, so this goes the way that moves corners in place.
        show(first);
        const auto [vertices, bounds] = show(moved);
        // A frame without shadows empties the mesh, so the next three are all written anew.
        show({});
        const auto [afresh, afreshBounds] = show(moved);
        ASSERT_EQ(vertices.size(), afresh.size());
        // Compares bytes, so even a rounding difference between the two ways counts as a failure.
        EXPECT_EQ(std::memcmp(vertices.data(), afresh.data(), vertices.size() * sizeof(MeshVertex)), 0);
        EXPECT_EQ(bounds.min, afreshBounds.min);
        EXPECT_EQ(bounds.max, afreshBounds.max);
    }
}

} // namespace
