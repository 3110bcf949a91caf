/*
 * Checks binary glTF models on their way from bytes to a moving scene: the turn into left-handed
 * space, sharing and releasing, the refusal of broken files and the playing of clips. One model is
 * assembled in memory from a JSON text and a row of floats and registered under a path with
 * Assets::Provide, which the loads then use. Broken variants come from altering the key count or
 * cutting the bytes short.
 */
#include "engine/assets/assets.h"
#include "engine/render/model.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;

namespace {

/// One triangle in two materials on a node that a clip moves, in glTF's own right-handed space.
constexpr std::string_view kDocument = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}],
  "nodes": [{"name": "Root", "children": [1]},
            {"name": "Sail", "mesh": 0, "translation": [1, 2, 3], "rotation": [0, 0.7071068, 0, 0.7071068]}],
  "materials": [{"name": "Lit"}, {"name": "Glow"}],
  "meshes": [{"name": "SailMesh", "primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "material": 0},
                                                 {"attributes": {"POSITION": 0}, "material": 1}]}],
  "animations": [{"name": "Rise", "extras": {"loop": false}, "samplers": [{"input": 2, "output": 0}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}]}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 36, "componentType": 5126, "count": 3, "type": "VEC3"},
                {"bufferView": 0, "byteOffset": 72, "componentType": 5126, "count": COUNT, "type": "SCALAR"}],
  "bufferViews": [{"buffer": 0, "byteLength": 84}], "buffers": [{"byteLength": 84}]})";
// The accessors read this by byte offset: three positions from 0, three colours from 36 and the
// key times 0, 1, 2 from 72. The clip's values are the positions again, so the node goes from the
// origin to (2, 0, 0) and then to (0, 4, 0).
constexpr std::array<float, 21> kNumbers{0, 0, 0, 2, 0, 0, 0, 4, 0, 0.216f, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 2};

// Gives the number's four bytes as they lie in memory. glTF wants them little-endian, so the
// machine must be so too.
std::string Word(std::size_t number) {
    const auto value = static_cast<std::uint32_t>(number);
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

// keyCount takes the place of COUNT: 3 fits, 4 reads past the 84 bytes, and 2 gives fewer times
// than the clip has values.
std::string MakeGlb(const std::string& keyCount = "3") {
    std::string json(kDocument);
    json.replace(json.find("COUNT"), 5, keyCount);
    // A chunk's length must be a multiple of 4, and JSON is filled up with spaces.
    json.resize((json.size() + 3) / 4 * 4, ' ');
    // BIN ends in a zero byte, at which a plain C string would stop, so its length is given.
    const std::string chunks = Word(json.size()) + "JSON" + json + Word(sizeof kNumbers) + std::string("BIN\0", 4) +
                               std::string(reinterpret_cast<const char*>(kNumbers.data()), sizeof kNumbers);
    return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
}

using ModelTest = EngineTest;

TEST_F(ModelTest, BecomesATemplateInLeftHandedSpace) {
    Assets::Provide("test/boat.glb", MakeGlb());
    const Ref<SceneObject> sail = Instantiate("test/boat")->Find("Sail");
    EXPECT_TRUE(IsNear(sail->Position(), {-1, 2, 3}));
    EXPECT_TRUE(IsNear(sail->Forward(), {-1, 0, 0}));

    const Mesh& mesh = *sail->GetComponent<MeshRenderer>()->GetMesh();
    // x changes sign throughout. That alone would turn the triangle's front to the back, so two of
    // its indices change places.
    EXPECT_EQ(mesh.Vertices()[1].position, Vec3(-2, 0, 0));
    EXPECT_THAT(mesh.Indices(), testing::ElementsAre(0, 2, 1));
    // glTF's vertex colours are linear: 0.216 becomes 0.502 in sRGB, which is 128 of 255.
    EXPECT_EQ(mesh.Vertices()[0].color, (Color32{128, 0, 255, 255}));
    EXPECT_EQ(sail->Find("Sail_Glow")->GetComponent<MeshRenderer>()->GetMaterial()->name, "Glow");
    EXPECT_EQ(Instantiate("test/boat")->GetComponentInChildren<MeshRenderer>()->GetMesh().get(), &mesh);
}

TEST_F(ModelTest, IsForgottenOnlyOnceNothingHoldsItOrItsMeshesAndIsReadAgainWhenAskedFor) {
    Assets::Provide("test/boat.glb", MakeGlb());
    const std::weak_ptr<const Model> loaded = Model::Load("test/boat");
    const Ref<SceneObject> boat = Instantiate("test/boat");
    Model::ReleaseUnused();
    EXPECT_FALSE(loaded.expired()) << "The boat's renderers hold its meshes";

    boat->Destroy();
    // Destroy takes effect at the end of a frame, so one must run before the renderers let go of
    // the meshes.
    RunFrames();
    std::shared_ptr<const Model> held = loaded.lock();
    Model::ReleaseUnused();
    EXPECT_FALSE(loaded.expired());
    held.reset();
    EXPECT_GE(Model::ReleaseUnused(), 1);
    EXPECT_TRUE(loaded.expired());

    const Ref<SceneObject> again = Instantiate("test/boat");
    EXPECT_EQ(again->Find("Sail")->GetComponent<MeshRenderer>()->GetMesh()->Vertices()[1].position, Vec3(-2, 0, 0));
}

TEST_F(ModelTest, AMalformedFileIsRefusedByName) {
    const std::string whole = MakeGlb();
    for (const std::string& bytes :
         {MakeGlb("4"), MakeGlb("2"), whole.substr(0, whole.size() - 30), std::string("glTF")}) {
        Assets::Provide("test/wreck.glb", bytes);
        EXPECT_THAT(ErrorOf([] { Model::Load("test/wreck"); }), testing::HasSubstr("test/wreck.glb"));
    }
}

TEST_F(ModelTest, AModelReadAheadIsTheOneThatALoadGivesAndAFaultWaitsForTheLoad) {
    Assets::Provide("test/boat.glb", MakeGlb());
    Model::LoadAhead("test/boat");
    Model::LoadAhead("test/boat");
    const std::shared_ptr<const Model> boat = Model::Load("test/boat");
    EXPECT_EQ(boat->FirstMesh()->Vertices()[1].position, Vec3(-2, 0, 0));
    EXPECT_EQ(Model::Load("test/boat"), boat);
    Model::LoadAhead("test/boat");
    EXPECT_EQ(Model::Load("test/boat"), boat) << "A loaded model is not read again";

    Assets::Provide("test/wreck.glb", MakeGlb("4"));
    // Reading ahead does not throw for a broken file; Load does, the second time as the first. A
    // model that does not exist is reported by LoadAhead itself.
    Model::LoadAhead("test/wreck");
    for (int attempt = 0; attempt < 2; ++attempt)
        EXPECT_THAT(ErrorOf([] { Model::Load("test/wreck"); }), testing::HasSubstr("test/wreck.glb"));
    EXPECT_NO_THROW(Model::ReleaseUnused()) << "A failed load leaves nothing behind";
    EXPECT_THAT(ErrorOf([] { Model::LoadAhead("test/nowhere"); }), testing::HasSubstr("test/nowhere"));
}

TEST_F(ModelTest, ThePlayerRunsHoldsLoopsAndFades) {
    Assets::Provide("test/boat.glb", MakeGlb());
    const Ref<SceneObject> boat = Build(R"(<Include template="test/boat"><SkeletalPlayer clip="Rise"/></Include>)");
    const Ref<SkeletalPlayer> player = boat->GetComponent<SkeletalPlayer>();
    const Ref<SceneObject> sail = boat->Find("Sail");
    // Halfway from the first key to the second is x = 1 in the file, which is -1 here.
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(sail->Position(), {-1, 0, 0}));
    RunSeconds(3);
    EXPECT_TRUE(IsNear(sail->Position(), {0, 4, 0}));
    EXPECT_TRUE(player->IsFinished());

    // Fades in over 1 second: halfway, the held end (0, 4, 0) and the clip's (-1, 0, 0) mix to
    // (-0.5, 2, 0). As it loops, 2.5 seconds into a clip of 2 is 0.5 again.
    player->Play("Rise", 1, true);
    RunSeconds(0.5);
    EXPECT_TRUE(IsNear(sail->Position(), {-0.5f, 2, 0}));
    RunSeconds(2);
    EXPECT_TRUE(IsNear(sail->Position(), {-1, 0, 0}));

    // Sample poses the sail at 1.5 seconds, (-1, 2, 0). Playing a clip that the model lacks logs
    // an error and leaves that pose alone.
    player->Sample("Rise", 1.5f);
    player->Play("Sink");
    RunSeconds(1);
    EXPECT_TRUE(IsNear(sail->Position(), {-1, 2, 0}));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Sink"));
}

} // namespace
