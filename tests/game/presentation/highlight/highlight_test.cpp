/*
 * Shows glowing copies of a model through ModelHighlightPreview and checks their place, pulse,
 * colour and lifetime. The fixture builds a camera and an inactive bed with two squares, then
 * looks the copies up by key under one root, hidden ones included. The pulse is read from material
 * colours while the time scale is 0, so it has to run on unscaled time.
 */
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "game/framework/assets/ui_config.h"
#include "game/presentation/highlight/model_highlight_preview.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;
using namespace Gaolwick;

namespace {

class HighlightTest : public EngineTest {
protected:
    // The bed has a default member initialiser, so it already exists when this body puts the two
    // squares into it.
    HighlightTest() {
        Build(R"(<Camera name="Eye"/>)");
        Place(MakeSquare(), {7, 1, 0}, "Lit", bed);
        Place(MakeSquare(), {}, "Shade", bed);
    }

    static Ref<SceneObject> Copy(const std::string& key) {
        return Scenes::FindObject("ModelHighlightPreviewRoot/" + key, Search::IncludeInactive);
    }
    static float Alpha() { return Material::Load("Highlight")->properties.GetColor("_BaseColor").a; }

    Ref<SceneObject> bed =
        Build(R"(<Object name="Bed" position="5 0 0" rotation="0 90 0" scale="2 2 2" active="false"/>)");
};

TEST_F(HighlightTest, LaysAPulsingCopyOfTheSolidPartsJustInFront) {
    ModelHighlightPreview::Show("bed", bed);
    ASSERT_EQ(Copy("bed")->ChildCount(), 1);
    // The solid square at (7, 1, 0) comes back at z -0.15 and keeps the bed's scale of 2, although
    // its copy hangs under another root. The Shade square gets no copy, hence the single child.
    EXPECT_TRUE(IsNear(Copy("bed")->Child(0).Position(), {7, 1, -0.15f}));
    EXPECT_TRUE(IsNear(Copy("bed")->Child(0).WorldScale(), Vec3(2)));
    EXPECT_FALSE(bed->IsActiveSelf());

    const UIConfig& config = UIConfig::Instance();
    Time::SetScale(0);
    // Show starts at HighlightColor.a; one interval later the alpha is at HighlightColorAlpha,
    // after two it is back, after three it is there again.
    for (const float alpha : {config.HighlightColorAlpha, config.HighlightColor.a, config.HighlightColorAlpha}) {
        RunSeconds(config.HighlightInterval);
        EXPECT_NEAR(Alpha(), alpha, 0.01);
    }
    // The loop left the pulse at its far end, so the exact starting alpha shows that a repeated
    // Show restarts it.
    ModelHighlightPreview::Show("bed", bed);
    EXPECT_EQ(Alpha(), config.HighlightColor.a);
    EXPECT_TRUE(Copy("bed")->IsActiveSelf());
}

TEST_F(HighlightTest, WhatStandsBuiltGlowsInAnotherColourThanWhatIsToBeBuilt) {
    const auto colour = [] {
        return Copy("bed")->Child(0).GetComponent<MeshRenderer>()->GetMaterial()->properties.GetColor("_BaseColor");
    };
    const UIConfig& config = UIConfig::Instance();
    // If the two colours differed in alpha alone, the checks below could not tell the looks apart.
    ASSERT_NE(config.HighlightBuiltColor.WithAlpha(1), config.HighlightColor.WithAlpha(1));
    ModelHighlightPreview::Show("bed", bed);
    EXPECT_EQ(colour(), config.HighlightColor);
    ModelHighlightPreview::Show("bed", bed, true, ModelHighlightPreview::Look::Built);
    EXPECT_EQ(colour(), config.HighlightBuiltColor.WithAlpha(config.HighlightColor.a));

    Time::SetScale(0);
    RunSeconds(config.HighlightInterval);
    EXPECT_NEAR(colour().a, config.HighlightColorAlpha, 0.01) << "Both pulse alike";
    ModelHighlightPreview::Show("bed", bed, true, ModelHighlightPreview::Look::ToBuild);
    EXPECT_EQ(colour().WithAlpha(1), config.HighlightColor.WithAlpha(1));
}

TEST_F(HighlightTest, CopiesAreHiddenAsAskedAndKeptUntilTheNextLevel) {
    const auto shown = [] { return std::pair(Copy("a")->IsActiveSelf(), Copy("b")->IsActiveSelf()); };
    // Hiding before anything has been shown must do no harm.
    ModelHighlightPreview::Hide();
    ModelHighlightPreview::Show("a", bed);
    const Ref<SceneObject> first = Copy("a");
    // With true, showing b hides a; with false, as for a below, b stays visible.
    ModelHighlightPreview::Show("b", bed, true);
    EXPECT_EQ(shown(), std::pair(false, true));
    ModelHighlightPreview::Show("a", bed, false);
    // An object with nothing to copy only causes a warning. It must not hide the others, even
    // though true is passed.
    ModelHighlightPreview::Show("c", SceneObject::Create("Nothing"), true);
    EXPECT_THAT(TakeWarnings(), testing::HasSubstr("Nothing"));
    EXPECT_EQ(shown(), std::pair(true, true));
    // This hides a, the last copy successfully shown, and leaves b alone.
    ModelHighlightPreview::Hide();
    EXPECT_EQ(shown(), std::pair(false, true));
    ModelHighlightPreview::HideAll();
    EXPECT_EQ(shown(), std::pair(false, false));
    EXPECT_EQ(Copy("a"), first);

    ModelHighlightPreview::Resets();
    ModelHighlightPreview::Show("a", bed);
    RunFrames();
    // After Resets the old copies are gone, so the a found below is a new object and not the one
    // held in first.
    EXPECT_FALSE(first || Copy("b"));
    EXPECT_TRUE(Copy("a")->IsActiveSelf());
}

} // namespace
