/*
 * Builds small scenes, draws them with the offscreen renderer and compares single pixels with the
 * expected colours. The fixture fixes the screen size and the camera, so world positions translate
 * to known pixels. Each look at a pixel builds and draws a new frame, so a change to the scene, a
 * texture or a global shows at the next look.
 */
#include "engine/assets/assets.h"
#include "engine/render/camera.h"
#include "engine/render/rendering.h"
#include "engine/render/texture.h"
#include "platform/gl/offscreen_renderer.h"
#include "support/engine_test.h"
#include "support/test_shapes.h"

using namespace Engine;

namespace {

constexpr Color32 kRed{255, 0, 0, 255};
constexpr Color32 kBlue{0, 0, 255, 255};
constexpr Color32 kBlack{0, 0, 0, 255};

/// The camera sees from -5 to 5 both ways, on 100 by 100 pixels.
class GlRendererTest : public EngineTest {
protected:
    // Ten units over 100 pixels make ten pixels a unit. World (2.5, 2.5) is pixel (75, 25), as
    // world y goes up and pixel y goes down.
    GlRendererTest() { host.screenSize = {100, 100}; }

    /// Counted from the top left.
    Color32 PixelAt(int x, int y) {
        const Platform::Image image = renderer.Capture(Rendering::Get().BuildFrame());
        // Four bytes a pixel, row by row: pixel (75, 25) of a 100-wide image starts at byte (25 *
        // 100 + 75) * 4 = 10300.
        const std::uint8_t* pixel = &image.pixels[(y * image.width + x) * 4];
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

    static void CoverScreenWith(const Texture& texture, std::optional<UiClip> clip = {}) {
        // The texture is held by reference and must outlive every frame drawn with this source;
        // the clip is copied.
        Rendering::Get().SetUiSource([&texture, clip](UiDrawList& list) {
            // UI y counts up from the bottom, so v = 0 lands at y = 100 and the texture's first
            // row is at the top of the screen.
            const auto corner = [](float u, float v) { return UiVertex{{u * 100, (1 - v) * 100, 0}, {u, v}, {}}; };
            list.AddQuads({.sprites = &texture, .clip = clip},
                          std::array{corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
        });
    }

    Platform::OffscreenRenderer renderer;
    Ref<Camera> camera = Build(R"(<Camera name="Eye" position="0 0 -10"/>)")->GetComponent<Camera>();
};

TEST_F(GlRendererTest, DrawsFrontFacesByDepthAtAnyRenderScale) {
    const Ref<MeshRenderer> front = Place(MakeSquare(4, kRed), {2.5f, 2.5f, 0});
    Place(MakeSquare(4, kBlue), {2.5f, 2.5f, 1});
    for (const float scale : {1.0f, 0.5f}) {
        Rendering::Get().renderScale = scale;
        EXPECT_EQ(PixelAt(75, 25), kRed);
        EXPECT_EQ(PixelAt(25, 75), kBlack);
    }
    // A negative scale reverses the winding of the triangles, yet the face must still count as a
    // front and stay red.
    front->Object().SetLocalScale({-1, 1, 1});
    EXPECT_EQ(PixelAt(75, 25), kRed);
    // Half a turn shows the camera the back of the red square, which is not drawn, so the blue one
    // behind it appears.
    front->Object().SetEulerAngles({0, 180, 0});
    EXPECT_GT(PixelAt(75, 25).b, 240);
}

// A mask shows nothing itself and hides nothing behind it; what is masked shows only where the mask was drawn.
TEST_F(GlRendererTest, AMaskedSurfaceShowsOnlyWhereTheStencilWasMarkedAtAnyRenderScale) {
    Place(MakeSquare(10, kBlue), {0, 0, 1});
    Place(MakeSquare(10, kRed), {0, 0, 0}, "Masked");
    // The mask covers pixels 5 to 45 across and 30 to 70 down, so (25, 50) is inside it while (75,
    // 50) and (50, 10) are outside.
    Place(MakeSquare(4), {-2.5f, 0, -1}, "StencilMask");
    for (const float scale : {1.0f, 0.5f}) {
        Rendering::Get().renderScale = scale;
        const Color32 inside = PixelAt(25, 50);
        EXPECT_GT(inside.r, 200);
        EXPECT_LT(inside.b, 40);
        EXPECT_EQ(PixelAt(75, 50), PixelAt(50, 10)) << "Outside the mask the blue behind shows";
        EXPECT_GT(PixelAt(75, 50).b, 200);
    }
}

TEST_F(GlRendererTest, NightTintsSurfacesAndLightsHalos) {
    Place(MakeSquare(4), {-2.5f, 0, 0});
    Place(MakeSquare(4, kRed), {2.5f, 0, 0}, "Halo");
    // By day the halo adds nothing; once the night ratio is 1 it shines in its own red, untouched
    // by the tint.
    EXPECT_EQ(PixelAt(75, 50), kBlack);
    Rendering::Get().Globals().SetColor("_NightColor", {0, 0, 0.5f, 1});
    Rendering::Get().Globals().SetFloat("_NightRatio", 1);
    EXPECT_GT(PixelAt(75, 50).r, 220);
    EXPECT_EQ(PixelAt(25, 50).r, 0);
    // A night blue of 0.5 is about 128 of 255.
    EXPECT_NEAR(PixelAt(25, 50).b, 128, 4);
}

TEST_F(GlRendererTest, TheUiIsClippedAndSeesChangedTexels) {
    Texture texture(1, 2, TextureFormat::Rgba8, TextureFilter::Nearest);
    texture.Write(0, 0, 1, 1, &kRed);
    // The clip keeps x from 0 to 50 and y from 20 up, which is pixel rows 0 to 80: row 75 shows
    // and row 85 does not.
    CoverScreenWith(texture, UiClip{0, 20, 50, 100});
    EXPECT_EQ(PixelAt(25, 25), kRed);
    EXPECT_EQ(PixelAt(75, 25), kBlack);
    // The texture has already been drawn by now, so this write shows that later changes reach the
    // screen too.
    texture.Write(0, 1, 1, 1, &kBlue);
    EXPECT_EQ(PixelAt(25, 75), kBlue);
    EXPECT_EQ(PixelAt(25, 85), kBlack);
}

TEST_F(GlRendererTest, ARenderTargetIsUprightLikeAnyTexture) {
    Place(MakeSquare(4, kRed), {2.5f, 2.5f, 0});
    camera->targetTexture = Texture::CreateRenderTarget(32, 32);
    CoverScreenWith(*camera->targetTexture);
    // An upside-down target would put the red at (75, 75) instead.
    EXPECT_EQ(PixelAt(75, 25), kRed);
    EXPECT_EQ(PixelAt(75, 75), kBlack);
}

TEST_F(GlRendererTest, EveryMaterialCompilesAndAFaultyShaderIsNamed) {
    for (const std::string& path : Assets::List("materials", ".json")) {
        // Cuts the folder and the extension away: "materials/Lit.json" becomes "Lit".
        const std::size_t start = path.rfind('/') + 1;
        Place(MakeSquare(), {}, path.substr(start, path.rfind('.') - start).c_str());
    }
    // Drawing one frame is what makes the shaders of all the placed squares compile, whichever
    // pixel is read.
    EXPECT_EQ(ErrorOf([&] { PixelAt(0, 0); }), "");

    Material::Load("Lit")->shader = std::make_shared<Shader>("Broken", "void main() { nonsense; }");
    EXPECT_THAT(ErrorOf([&] { PixelAt(0, 0); }), testing::HasSubstr("Broken"));
}

} // namespace
