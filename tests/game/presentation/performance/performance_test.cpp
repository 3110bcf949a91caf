/*
 * Checks the frame rate, quality, render scale, level of detail and mesh merging through the
 * renderer's state and the meshes really drawn. In the merging tests a grid assigns mesh renderers
 * to a cell by size and position, and ModelMergerManager then builds one mesh per cell, detail
 * level and material. Merging is deferred to an update, so a test must run a frame or call Drawn
 * before it looks at the result.
 */
#include "engine/assets/assets.h"
#include "engine/core/preferences.h"
#include "engine/render/model.h"
#include "engine/render/rendering.h"
#include "engine/scene/template.h"
#include "game/presentation/camera/camera_manager.h"
#include "game/presentation/camera/main_camera_controller.h"
#include "game/presentation/performance/grid_model_merger_manager.h"
#include "game/presentation/performance/model_merger_manager.h"
#include "game/presentation/performance/performance_config.h"
#include "game/presentation/performance/performance_manager.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

// These must match the keys the manager uses: with a wrong key, the checks that nothing is stored
// would pass for no reason, and the stored values set below would never be read.
constexpr const char* kQualityKey = "settings_PerformanceManager.QualityLevel";
constexpr const char* kRateKey = "settings_PerformanceManager.TargetFPSIndex";

using PerformanceTest = EngineTest;

TEST_F(PerformanceTest, StoresOnlyWhatThePlayerChooses) {
    PerformanceManager::Instance()->Init();
    // Index 2 stands for 60 frames per second, and asking for it on a fresh start must write
    // neither key.
    PerformanceManager::Instance()->SetTargetFPS(2);
    EXPECT_EQ(Rendering::Get().targetFrameRate, 60);
    EXPECT_FALSE(Rendering::Get().verticalSync);
    EXPECT_FALSE(Preferences::Has(kQualityKey) || Preferences::Has(kRateKey));

    PerformanceManager::Instance()->SetTargetFPS(0);
    Rendering::Get().SetQualityLevel(0);
    // The quality was changed on the renderer and not through the manager, so a frame runs before
    // the restart to let the manager notice and store it.
    RunFrames();
    Restart();
    PerformanceManager::Instance()->Init();
    EXPECT_EQ(Rendering::Get().targetFrameRate, 40);
    EXPECT_EQ(PerformanceManager::Instance()->CurrQualityLevelIndex(), 0);
    EXPECT_LT(Rendering::Get().renderScale, 1);
}

TEST_F(PerformanceTest, StoredIndicesOutOfRangeAreClamped) {
    // The highest valid index is 2 for both settings, so -3 becomes 0 and 99 becomes 2.
    for (const auto& [stored, expected] : {std::pair(-3, 0), std::pair(99, 2)}) {
        Preferences::SetInt(kQualityKey, stored);
        Preferences::SetInt(kRateKey, stored);
        Restart();
        PerformanceManager::Instance()->Init();
        EXPECT_EQ(PerformanceManager::Instance()->CurrQualityLevelIndex(), expected);
        EXPECT_EQ(PerformanceManager::Instance()->CurrTargetFPSIndex(), expected);
    }
}

TEST_F(PerformanceTest, OnlyADenserScreenLowersTheRenderScale) {
    PerformanceManager::Instance()->Init();
    const float density = Rendering::Get().ScreenDensity();
    // The scale is the target density divided by the screen's, capped at 1: a target of 0.8 times
    // the density gives 0.8, while 1.2 times gives 1.
    PerformanceManager::Instance()->SetTargetDPI(density * 0.8f);
    EXPECT_FLOAT_EQ(Rendering::Get().renderScale, 0.8f);
    PerformanceManager::Instance()->SetTargetDPI(density * 1.2f);
    EXPECT_EQ(Rendering::Get().renderScale, 1);

    // Doubling the window's size doubles the density, so the same target now gives 1.2 / 2 = 0.6.
    host.screenSize *= 2;
    RunFrames();
    EXPECT_FLOAT_EQ(Rendering::Get().renderScale, 0.6f) << "The window has been enlarged";
}

TEST_F(PerformanceTest, ALoweredResolutionOutlastsAChangeOfQualityOrOfTheWindow) {
    PerformanceManager::Instance()->Init();
    PerformanceManager::Instance()->LowerResolution(0.75f);
    // The lowered resolution is a factor on top of the density scale: 0.75 * 0.8 = 0.6.
    PerformanceManager::Instance()->SetTargetDPI(Rendering::Get().ScreenDensity() * 0.8f);
    EXPECT_FLOAT_EQ(Rendering::Get().renderScale, 0.6f);

    // Half the window size gives 0.8 / 0.5 = 1.6. That is capped at 1 before the factor applies,
    // so 0.75 remains; capping after it would give 1.
    host.screenSize /= 2;
    RunFrames();
    EXPECT_FLOAT_EQ(Rendering::Get().renderScale, 0.75f);
}

TEST_F(PerformanceTest, ZoomSetsTheDetailUnlessACauseForcesIt) {
    Instantiate("presentation/Presentation");
    Instantiate("LevelCameraRig");
    PerformanceManager::Instance()->Init();
    CameraManager::Instance()->LoadVirtualCam();
    // Sets the camera size and runs a frame, so that the zoom has taken effect on the figure's
    // mesh before its vertices are counted.
    const auto verticesAt = [&](float size, const Ref<SceneObject>& figure) {
        CameraManager::Instance()->CurrLevelCameraController()->DirectSet({}, size);
        RunFrames();
        return figure->GetComponent<MeshRenderer>()->GetMesh()->VertexCount();
    };
    const float threshold = PerformanceConfig::Instance().SwitchLodFromCameraSize.front();
    const Ref<SceneObject> cook = Instantiate("characters/Cook");
    const int fine = verticesAt(threshold - 0.01f, cook);
    // The threshold itself already counts as far away, so the two sizes 0.01 apart fall on
    // different levels.
    const int coarse = verticesAt(threshold, cook);
    EXPECT_LT(coarse, fine);
    EXPECT_EQ(ModelMergerManager::Instance()->CurrentLodLevel(), 1);

    PerformanceManager::DisableLod(LodDisableCause::Tutorial);
    PerformanceManager::DisableLod(LodDisableCause::TortureInstrument);
    // Causes are kept apart: with the tutorial's lifted, the torture instrument's still forces
    // full detail, both on the existing cook and on one created meanwhile.
    PerformanceManager::EnableLod(LodDisableCause::Tutorial);
    EXPECT_EQ(verticesAt(30, cook), fine);
    EXPECT_EQ(verticesAt(30, Instantiate("characters/Cook")), fine);
    EXPECT_EQ(ModelMergerManager::Instance()->CurrentLodLevel(), 0);

    // A hidden figure misses the change of level and keeps its fine mesh. It must catch up once it
    // is shown again.
    cook->SetActive(false);
    PerformanceManager::EnableLod(LodDisableCause::TortureInstrument);
    EXPECT_EQ(verticesAt(30, cook), fine);
    cook->SetActive(true);
    EXPECT_EQ(verticesAt(30, cook), coarse);
}

class MergingTest : public EngineTest {
protected:
    // Cells of 50 and 100 are tried in that order. The vertex limit of 4 still lets a square into
    // the catch-all.
    MergingTest() {
        Build(
            R"(<GridModelMergerManager name="Grid" GridConfigs='[{"CellSize": 50}, {"CellSize": 100}]' HugeModelVertexCount="4"/>)");
        grid = GridModelMergerManager::Instance();
    }

    /// The merged objects that are drawn, by name, with their triangles.
    static std::map<std::string, int> Drawn() {
        // Pending changes are merged here first; otherwise the map would describe the state before
        // the last add or remove.
        ModelMergerManager::Instance()->ManualUpdate();
        std::map<std::string, int> drawn;
        for (const MeshMergerState* merged : MeshMergerState::AllUsing())
            if (const MeshRenderer& renderer = merged->ModelMergerRenderer(); renderer.IsActiveAndEnabled())
                drawn[renderer.Object().Name()] = renderer.GetMesh()->TriangleCount();
        return drawn;
    }

    Ref<GridModelMergerManager> grid;
    Ref<SceneObject> model = SceneObject::Create("Model");
};

TEST_F(MergingTest, MergesByCellAndMaterialInPlace) {
    const Ref<MeshRenderer> first = Place(MakeSquare(), {0, 0, 0}, "Lit", model);
    Place(MakeSquare(), {0, 3, 0}, "Lit", model);
    Place(MakeSquare(), {0, 0, 0}, "Glow", model);
    grid->AddModel(model);
    // A name holds the cell's size, its two indices, the detail level and the material. The two
    // Lit squares give 2 * 2 = 4 triangles. The map sorts by name, so Glow comes before Lit.
    EXPECT_THAT(Drawn(), testing::ElementsAre(testing::Pair("ModelMerger_SceneModelMerger_50_4_4_0_Glow", 2),
                                              testing::Pair("ModelMerger_SceneModelMerger_50_4_4_0_Lit", 4)));
    // Merging switches off the renderer only, so the object itself stays active.
    EXPECT_FALSE(first->IsEnabled());
    EXPECT_TRUE(first->Object().IsActiveInHierarchy());
    const MeshMergerState& lit = *MeshMergerState::AllUsing().front();
    // The unit squares at heights 0 and 3 reach up to 3.5, so the merged mesh keeps their world
    // positions.
    EXPECT_TRUE(IsNear(lit.ModelMergerRenderer().WorldBounds().max, {0.5f, 3.5f, 0}));

    // Adding the same model twice must neither duplicate its triangles nor ask for another merge.
    grid->AddModel(model);
    EXPECT_FALSE(lit.IsNeedCombineMeshes());
    grid->RemoveModel(first->Object());
    RunFrames();
    EXPECT_EQ(lit.ModelMergerRenderer().GetMesh()->TriangleCount(), 2);
    const Mesh& merged = *lit.ModelMergerRenderer().GetMesh();
    EXPECT_EQ(merged.Vertices().capacity(), merged.Vertices().size()) << "No room is kept for the square that went";

    // ClearAll keeps the merged objects for reuse, so adding the model again must not raise the
    // number of children.
    const int objectCount = ModelMergerManager::Instance()->Object().ChildCount();
    ModelMergerManager::Instance()->ClearAll();
    EXPECT_TRUE(Drawn().empty());
    grid->AddModel(model);
    EXPECT_EQ(Drawn().size(), 2u);
    EXPECT_EQ(ModelMergerManager::Instance()->Object().ChildCount(), objectCount);
}

TEST_F(MergingTest, AMeshGoesToTheFirstGridThatFitsOrElseToTheCatchAllIfSmall) {
    // The grid reaches 200 from its centre along its own axes, so the offset is turned by its
    // rotation to land just outside.
    const Vec3 beyondEdge = grid->Rot() * Vec3(200.1f, 0, 0);
    // A side of exactly 50 still fits the smaller cells, 50.01 needs the larger, and 101 fits
    // neither. The first index counts down from the edge at +200 and the second up from -200, so
    // (175, -125) lies 25 and 75 inside and falls in cell 0, 1.
    const std::tuple<float, Vec3, const char*> cases[] = {
        {50, {}, "SceneModelMerger_50_4_4"},
        {50.01f, {}, "SceneModelMerger_100_2_2"},
        {1, grid->Rot() * Vec3(175, 0, -125), "SceneModelMerger_50_0_1"},
        {101, {}, "Grid"},
        {1, beyondEdge, "Grid"}};
    for (const auto& [side, position, center] : cases) {
        const Ref<SceneObject> square = Place(MakeSquare(side), position)->Object();
        const std::string name = std::string("ModelMerger_") + center + "_0_Lit";
        grid->AddModel(square);
        EXPECT_EQ(Drawn()[name], 2) << name;
        grid->RemoveModel(square);
        // Looking up a missing name in the map yields 0, so this passes whether the merged object
        // is hidden or gone.
        EXPECT_EQ(Drawn()[name], 0) << name;
    }
    // With the limit at 3 the square counts as huge, so outside the cells it stays a renderer of
    // its own.
    grid->HugeModelVertexCount = 3;
    const Ref<MeshRenderer> huge = Place(MakeSquare(), beyondEdge);
    grid->AddModel(huge->Object());
    EXPECT_TRUE(huge->IsEnabled());
}

TEST_F(MergingTest, LeavesAloneWhatIsHiddenTaggedOrOfAnotherMaterial) {
    Place(MakeSquare(), {}, "Aura", model);
    const Ref<SceneObject> hidden = Place(MakeSquare(), {}, "Lit", model)->Object();
    Place(MakeSquare(), {}, "Glow", hidden)->Object().SetTag(kModelPartTag);
    hidden->SetActive(false);
    const Ref<SceneObject> door = Place(MakeSquare(), {}, "Lit", model)->Object();
    Place(MakeSquare(), {}, "Lit", door);
    // The tag covers what hangs beneath the door too, so the square inside it is left alone
    // although it has no tag.
    door->SetTag("NoMeshMerger");
    grid->AddModel(model);
    // The flag acts on later adds, so a square that would otherwise merge is added after it is
    // set.
    ModelMergerManager::Instance()->DisableModelMerger = true;
    grid->AddModel(Place(MakeSquare(), {}, "Lit", model)->Object());

    EXPECT_TRUE(MeshMergerState::AllUsing().empty());
    // Inactive objects are searched as well, or the hidden squares would escape the check.
    for (const Ref<MeshRenderer>& renderer : model->GetComponentsInChildren<MeshRenderer>(Search::IncludeInactive))
        EXPECT_TRUE(renderer->IsEnabled());
}

TEST_F(MergingTest, ACoarseLevelShowsTheFullMeshUntilTheReducedOneHasLoaded) {
    // The cup's file stands in under the name looked up for the mesh Tree. Rock gets no such file
    // and so keeps its full mesh at the coarse level.
    Assets::Provide("MeshLod_Tree_Lod.glb", Assets::Read(Assets::Require("hand_props/cup", {".glb"})));
    const int reduced = Model::Load("MeshLod_Tree_Lod")->FirstMesh()->TriangleCount();
    ModelMergerManager::Instance()->SwitchLod(1);
    Place(MakeSquare(1, {}, "Tree"), {}, "Lit", model);
    Place(MakeSquare(1, {}, "Rock"), {}, "Lit", model);
    grid->AddModel(model);

    const std::string stem = "ModelMerger_SceneModelMerger_50_4_4_";
    // Both full squares are shown at first, 2 + 2 triangles. After a frame the tree's two are
    // replaced by the reduced count and the rock's two remain.
    EXPECT_THAT(Drawn(), testing::ElementsAre(testing::Pair(stem + "1_Lit", 4)));
    RunFrames();
    EXPECT_THAT(Drawn(), testing::ElementsAre(testing::Pair(stem + "1_Lit", reduced + 2)));
    ModelMergerManager::Instance()->SwitchLod(0);
    EXPECT_THAT(Drawn(), testing::ElementsAre(testing::Pair(stem + "0_Lit", 4)));
}

TEST_F(MergingTest, AReducedMeshIsLetGoWithTheMeshThatItReducesAndReadAgainWhenAskedFor) {
    Assets::Provide("MeshLod_Tree_Lod.glb", Assets::Read(Assets::Require("hand_props/cup", {".glb"})));
    const int reduced = Model::Load("MeshLod_Tree_Lod")->FirstMesh()->TriangleCount();
    // A weak pointer does not keep the model alive, so it tells when the last owner has let go.
    const std::weak_ptr<const Model> loaded = Model::Load("MeshLod_Tree_Lod");
    const auto enterLevel = [this] {
        PerformanceManager::Instance()->ReleaseUnusedMeshes();
        RunFrames();
    };
    ModelMergerManager::Instance()->SwitchLod(1);
    Place(MakeSquare(1, {}, "Tree"), {}, "Lit", model);
    grid->AddModel(model);
    // Called for its update, which merges the tree and asks for the reduced mesh; the frame after
    // it lets the loading finish.
    Drawn();
    RunFrames();
    enterLevel();
    EXPECT_FALSE(loaded.expired()) << "The tree is still there";

    // A frame runs between destroying the tree and releasing meshes, so that its full mesh is no
    // longer in use by then.
    model->Destroy();
    RunFrames();
    enterLevel();
    EXPECT_TRUE(loaded.expired());

    const Ref<SceneObject> another = SceneObject::Create("Another");
    Place(MakeSquare(1, {}, "Tree"), {}, "Lit", another);
    grid->AddModel(another);
    const std::string stem = "ModelMerger_SceneModelMerger_50_4_4_";
    // The full square shows again before the reduced mesh does, which proves that the latter is
    // read anew after its release.
    EXPECT_THAT(Drawn(), testing::Contains(testing::Pair(stem + "1_Lit", 2)));
    RunFrames();
    EXPECT_THAT(Drawn(), testing::Contains(testing::Pair(stem + "1_Lit", reduced)));
}

} // namespace
