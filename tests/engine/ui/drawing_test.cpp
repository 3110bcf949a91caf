/*
 * Checks what the UI hands over for drawing by reading a frame's vertices, indices and batches
 * instead of pixels. A test builds a tree from template text, changes it through its objects, then
 * draws and compares counts, bounds, colours, clips and order. Many images get a red value of
 * their own, so red tells which image a quad belongs to, and alpha what the groups above made of
 * it. Counters of mesh builds, painted pictures and gathered items show whether work was spared,
 * which the drawn result can't tell.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/image_decoder.h"
#include "engine/core/frame_counts.h"
#include "engine/core/time.h"
#include "engine/ui/inspect.h"
#include "engine/ui/ui_mesh.h"
#include "engine/ui/ui_particles.h"
#include "engine/ui/ui_system.h"
#include "ui_test.h"

#include <atomic>
#include <chrono>
#include <set>
#include <thread>

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::Field;

/// What one quad of the frame's list shows: its first vertex's red, alpha and grey, and its batch's clip.
struct Seen {
    int red = 0;
    int alpha = 0;
    std::optional<UiClip> clip;
    int grey = 0;
    bool operator==(const Seen&) const = default;
};

// Flattening a frame into Seen values lets a test compare whole frames with one equality, whatever
// batches the quads were joined in.
class UiDrawingTest : public UiTest {
protected:
    /// The quads that the UI draws in a new frame, in drawing order.
    static std::vector<Seen> SeenQuads() {
        std::vector<Seen> quads;
        const UiDrawList& list = Drawn();
        // Each batch covers a run of the shared index list, six indices a quad, so a step of six
        // lands on the next quad's first index. The clip belongs to the batch and is repeated for
        // its quads.
        for (const UiBatch& batch : list.Batches())
            for (std::uint32_t i = batch.firstIndex; i < batch.firstIndex + batch.indexCount; i += 6) {
                const UiVertex& vertex = list.Vertices()[list.Indices()[i]];
                quads.push_back({vertex.color.r, vertex.color.a, batch.state.clip, vertex.grey});
            }
        return quads;
    }
};

// Adds up the triangles that the indices name, each as half the length of the cross product of two
// sides. Overlapping quads count twice and gaps not at all, so the sum tells apart shapes that
// have the same bounds.
float AreaOf(const UiDrawList& list) {
    float area = 0;
    for (std::size_t i = 0; i < list.Indices().size(); i += 3) {
        auto corner = [&](std::size_t k) { return list.Vertices()[list.Indices()[i + k]].position; };
        area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
    }
    return area;
}

TEST_F(UiDrawingTest, ImagesTakeTheirShapes) {
    struct Case {
        const char* attributes;
        Rect bounds;
        float area;
        std::size_t quads;
    };
    // The picture of test_wide is 40 by 20. Kept to that shape in 100 by 100 it is 50 high, from y
    // 25 to 75; tiled it takes 2.5 columns, so 3, by 5 rows, which is 15 quads. A framed picture
    // has 3 by 3 quads, and a fill of 0.1 ends in its second column, leaving 2 by 3. A radial fill
    // starts at the top middle and goes right: 0.25 is the top right quarter, in 2 quads because
    // its outline turns one corner, and a full round passes four corners and takes 5.
    const Case cases[] = {
        {R"(color="#ffffff")", {{0, 0}, {100, 100}}, 10000, 1},
        {R"(sprite="test_wide" keepAspect="true")", {{0, 25}, {100, 75}}, 5000, 1},
        {R"(sprite="test_frame")", {{0, 0}, {100, 100}}, 10000, 9},
        {R"(sprite="test_frame" fillAmount="0.1")", {{0, 0}, {10, 100}}, 1000, 6},
        {R"(sprite="test_wide" fillAmount="0.3" fillMethod="vertical" fillReversed="true")",
         {{0, 70}, {100, 100}},
         3000,
         1},
        {R"(sprite="test_wide" fillAmount="0.25" fillMethod="radial")", {{50, 50}, {100, 100}}, 2500, 2},
        {R"(sprite="test_wide" fillMethod="radial")", {{0, 0}, {100, 100}}, 10000, 5},
        {R"(sprite="test_wide" tiled="true")", {{0, 0}, {100, 100}}, 10000, 15},
    };
    for (const auto& [attributes, bounds, area, quads] : cases) {
        SCOPED_TRACE(attributes);
        Show(std::string(R"(<Image name="It" anchor="bottom-left" size="100" )") + attributes + "/>");
        EXPECT_THAT(DrawnBounds(), IsRect(bounds.min.x, bounds.min.y, bounds.max.x, bounds.max.y));
        EXPECT_NEAR(AreaOf(Drawn()), area, 1);
        EXPECT_EQ(Drawn().Vertices().size(), quads * 4);
        root->DestroyNow();
    }
}

TEST_F(UiDrawingTest, NothingUnderAnOpaqueScreenWideCoverIsDrawn) {
    constexpr std::size_t kCoverOnly = 4;
    constexpr std::size_t kCoverAndFrame = 4 + 9 * 4;
    // Turned by 30 degrees, the cover needs a half width of 360 cos 30 + 640 sin 30, about 632, to
    // reach the corners of the 720 by 1280 screen. A margin of -20 gives only 380, while -400
    // gives 760, and 1040 for the half height where about 734 is needed. The other covers that
    // leave the frame drawn lie below it, are translucent, are cut short by their fill, leave one
    // pixel free at the bottom, or show a picture, which isn't taken for opaque.
    const struct {
        const char* cover;
        bool isFirst;
        std::size_t vertices;
    } cases[] = {
        {R"(<Image name="Cover" color="#102030"/>)", false, kCoverOnly},
        {R"(<Image name="Cover" color="#102030" margin="-20" rotation="0 0 30"/>)", false, kCoverAndFrame},
        {R"(<Image name="Cover" color="#102030" margin="-400" rotation="0 0 30"/>)", false, kCoverOnly},
        {R"(<Image name="Cover" color="#102030"/>)", true, kCoverAndFrame},
        {R"(<Image name="Cover" color="#10203080"/>)", false, kCoverAndFrame},
        {R"(<Image name="Cover" color="#102030" fillAmount="0.99"/>)", false, kCoverAndFrame},
        {R"(<Image name="Cover" color="#102030" margin="0 0 0 1"/>)", false, kCoverAndFrame},
        {R"(<Image name="Cover" sprite="test_wide"/>)", false, kCoverAndFrame},
        {R"(<Object><CanvasGroup alpha="0.99"/><Image name="Cover" color="#102030"/></Object>)", false, kCoverAndFrame},
    };
    for (const auto& [cover, isFirst, vertices] : cases) {
        SCOPED_TRACE(cover);
        const std::string frame = R"(<Image name="Frame" sprite="test_frame" size="100"/>)";
        // The later sibling is drawn on top, so a cover that comes first lies below the frame and
        // hides nothing.
        Show(isFirst ? cover + frame : frame + cover);
        EXPECT_EQ(Drawn().Vertices().size(), vertices);
        root->DestroyNow();
    }
}

// What lies under the cover gives no vertices, yet its picture is painted in the second covered
// frame. A cover that lasts a single frame thus costs no painting, and one that stays has the
// picture ready before it fades.
TEST_F(UiDrawingTest, PicturesUnderACoverArePaintedInItsSecondFrameToBeReadyWhenItGoes) {
    struct CountingDecoder : ImageDecoder {
        std::atomic<int> pictures = 0;
        Bitmap RasteriseSvg(std::string_view, int width, int height) override {
            ++pictures;
            return Bitmap(width, height);
        }
        Bitmap DecodePng(std::string_view) override { return Bitmap(1, 1); }
    };
    const auto decoder = std::make_shared<CountingDecoder>();
    SetImageDecoder(decoder);
    Show(R"(<Image name="Frame" sprite="test_frame" size="100"/><Image name="Cover" color="#102030"/>)");
    const auto drawAndPaint = [] {
        const std::size_t vertices = Drawn().Vertices().size();
        Atlas::Instance().PaintPending();
        return vertices;
    };

    EXPECT_EQ(drawAndPaint(), 4U);
    EXPECT_EQ(decoder->pictures, 0);
    EXPECT_EQ(drawAndPaint(), 4U);
    EXPECT_EQ(decoder->pictures, 1);
    drawAndPaint();
    EXPECT_EQ(decoder->pictures, 1);

    Get<Image>("Cover").SetAlpha(0.5f);
    EXPECT_EQ(drawAndPaint(), 4U + 9 * 4);
    EXPECT_EQ(decoder->pictures, 1) << "painted already";
}

// The sizes that a Row gives are known only once it is laid out: the Plate takes what the Title
// leaves of the 600, and the Title may shrink its font. A picture painted ahead at another size
// would be of no use on showing.
TEST_F(UiDrawingTest, AHiddenScreenIsPaintedAheadAtTheSizesThatItsRowsGiveItOnceShown) {
    struct BlankDecoder : ImageDecoder {
        Bitmap RasteriseSvg(std::string_view, int width, int height) override { return Bitmap(width, height); }
        Bitmap DecodePng(std::string_view) override { return Bitmap(1, 1); }
    };
    SetImageDecoder(std::make_shared<BlankDecoder>());
    Show(R"(<Row name="Screen" active="false" size="600 84">
              <Text name="Title" anchor="left" text="Yard Report" fontSize="34" minFontSize="20" outline="2"/>
              <Image name="Plate" sprite="test_frame" flex="1"/>
            </Row>)");
    PaintAheadAsShown(Get("Screen").Object());
    Atlas& atlas = Atlas::Instance();
    // A worker may lose its core for a while on a busy machine, so the frames go on until all is painted.
    for (int frame = 0; frame < 100'000 && atlas.IsPaintingAhead(); ++frame) {
        // With at least 100 microseconds a round, the workers get 10 seconds or more before the
        // loop gives up.
        atlas.PaintPending();
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }

    // Read after the painting ahead has ended, so that a rise can only come from pieces first
    // needed on showing.
    const int notAhead = FrameCounts::Get().piecesNotAhead;
    Get("Screen").Object().SetActive(true);
    RunFrames();
    Drawn();
    atlas.PaintPending();
    EXPECT_GT(Get("Title").Width(), 0);
    EXPECT_EQ(FrameCounts::Get().piecesNotAhead, notAhead);
}

TEST_F(UiDrawingTest, TheLatestSpriteRequestWinsInALaterFrame) {
    Show(R"(<Image name="Icon" size="50"/>)");
    Image& icon = Get<Image>("Icon");
    Time::SetScale(0);
    icon.AsyncSetSprite("test_frame");
    icon.AsyncSetSprite("test_wide");
    EXPECT_TRUE(Drawn().Vertices().empty()) << "no white square while it waits";
    // Both requests were made before a frame ran. The second replaces the first, and they are
    // served although the time scale is 0.
    RunFrames(3);
    EXPECT_EQ(icon.GetSprite(), Sprite::Load("test_wide"));

    icon.AsyncSetSprite("test_wide");
    // A sprite set directly wins over the request made just before it, which must not come back in
    // a later frame.
    icon.SetSprite(Sprite::Load("test_frame"));
    icon.AsyncSetSprite("");
    RunFrames(3);
    EXPECT_EQ(icon.GetSprite(), Sprite::Load("test_frame"));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("Root/Icon"));

    icon.AsyncSetSprite("no_such_picture");
    RunFrames(3);
    EXPECT_FALSE(icon.GetSprite());
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no_such_picture"));

    // The image goes while its request is still waiting, so the frames that follow must cope
    // without it.
    icon.AsyncSetSprite("test_wide");
    root->DestroyNow();
    RunFrames(3);
}

// Order 5 puts Top last although it comes first in the tree. Its own group multiplies with the one
// above: 0.5 times 0.5 times 255 is 63.75, drawn as 64. Own ignores the group above and keeps 255,
// Hidden has no extent at scale 0 and gives no quad, and Later's canvas sets no order, so it keeps
// its place in the tree.
TEST_F(UiDrawingTest, OrdersDecideBeforeTheTreeAndGroupsMultiply) {
    Show(R"(<CanvasGroup name="Faded" alpha="0.5">
              <Image name="Top" color="#030000"><Canvas order="5"/><CanvasGroup alpha="0.5"/></Image>
              <Image name="Own" color="#010000" size="100"><CanvasGroup ignoreParentGroups="true"/></Image>
              <Image name="Hidden" color="#090000" scale="0"/>
            </CanvasGroup>
            <Image name="Later" color="#020000" size="100"><Canvas/></Image>)");
    std::vector<std::pair<int, int>> redAndAlpha;
    for (std::size_t i = 0; i < Drawn().Vertices().size(); i += 4)
        redAndAlpha.emplace_back(Drawn().Vertices()[i].color.r, Drawn().Vertices()[i].color.a);
    EXPECT_THAT(redAndAlpha, ElementsAre(std::pair(1, 255), std::pair(2, 255), std::pair(3, 64)));
    EXPECT_EQ(Inspect::HitTest({1, 1}).object->Name(), "Top");
}

TEST_F(UiDrawingTest, OnlyClippingBreaksABatch) {
    Show(
        R"(<Image name="Panel" sprite="test_frame"/><Text name="Label" text="One 狱" outline="2"/><Image name="Plain" color="#000000"/>
            <Clip name="Window" anchor="bottom-left" size="100">
              <Image name="Inside" color="#ffffff" size="300"/><Image name="Outside" color="#ffffff" size="10" pos="500 0"/>
            </Clip>)");
    // A framed sprite, outlined glyphs and a plain colour share the first batch, and only the clip
    // starts a second one.
    const std::vector<UiBatch>& batches = Drawn().Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].state.clip, (UiClip{0, 0, 100, 100}));
    // Outside lies wholly beyond the window and gives no quad, so the 6 indices are those of
    // Inside alone.
    EXPECT_EQ(batches[1].indexCount, 6u);
    // Inside is 300 wide around the window's middle, from x -100 to 200, so it reaches 150, but
    // the clip ends at 100. The hit follows what is seen and goes to Plain.
    EXPECT_EQ(Inspect::HitTest({150, 50}).object->Name(), "Plain");
}

// The items are kept from frame to frame, so each change that shows, hides or moves one in the tree must be seen.
TEST_F(UiDrawingTest, KeptItemsFollowEveryChangeThatShowsHidesOrMovesOne) {
    Show(R"(<Image name="A" color="#010000" size="10"/>
            <Image name="B" color="#020000" size="10"><Canvas/></Image>
            <Clip name="Window" anchor="bottom-left" size="100"><Image name="C" color="#030000" size="300"/></Clip>)");
    const auto reds = [] {
        std::vector<int> drawn;
        for (std::size_t i = 0; i < Drawn().Vertices().size(); i += 4)
            drawn.push_back(Drawn().Vertices()[i].color.r);
        return drawn;
    };
    SceneObject& a = Get("A").Object();
    SceneObject& b = Get("B").Object();
    EXPECT_THAT(reds(), ElementsAre(1, 2, 3));
    a.SetActive(false);
    EXPECT_THAT(reds(), ElementsAre(2, 3));
    a.SetActive(true);
    a.SetAsLastSibling();
    EXPECT_THAT(reds(), ElementsAre(2, 3, 1));
    // Being flat in one axis is enough to drop an image, though its x scale is still 1.
    b.SetLocalScale(Vec3(1, 0, 1));
    EXPECT_THAT(reds(), ElementsAre(3, 1));
    b.SetLocalScale(Vec3(1));
    // Order 1 lifts B above the images without an order, wherever it stands in the tree. Disabling
    // the canvas afterwards hides B instead of giving it back its old place.
    Get<Canvas>("B").SetSortingOrder(1);
    EXPECT_THAT(reds(), ElementsAre(3, 1, 2));
    Get<Canvas>("B").SetEnabled(false);
    EXPECT_THAT(reds(), ElementsAre(3, 1));

    // Clipped once it is inside the window, wherever the window goes.
    a.SetParent(&Get("C").Object());
    // A keeps its anchored position under the new parent, so it sits in the middle of C, inside
    // the window. Moved by 20, the window clips from x 20 to 120.
    Get("Window").SetAnchoredPosition({20, 0});
    EXPECT_THAT(reds(), ElementsAre(3, 1));
    EXPECT_EQ(Drawn().Batches().back().state.clip, (UiClip{20, 0, 120, 100}));
    Build(R"(<Image name="D" color="#040000" size="10"/>)", root);
    EXPECT_THAT(reds(), ElementsAre(3, 1, 4));
}

// What a search of one tree found stays good while only another tree changes, as the widgets over a world change all
// the time under the pages.
TEST_F(UiDrawingTest, EachTreeHasAVersionThatOnlyItsOwnChangesMove) {
    Show(R"(<Image name="A" size="10"><Image name="Inner" size="5"/></Image>)");
    const Ref<SceneObject> other = Build(R"(<Canvas name="Other" mode="world"><Image name="B" size="10"/></Canvas>)");
    RunFrames();
    SceneObject& a = Get("A").Object();
    SceneObject& b = *other->FindDescendant("B");
    std::uint64_t mine = UiTreeVersion(*root);
    std::uint64_t theirs = UiTreeVersion(*other);
    // Each step changes the tree, or both, that it says.
    const auto changes = [&](bool isMine, bool isTheirs) {
        const bool movedMine = std::exchange(mine, UiTreeVersion(*root)) != mine;
        const bool movedTheirs = std::exchange(theirs, UiTreeVersion(*other)) != theirs;
        return movedMine == isMine && movedTheirs == isTheirs;
    };
    b.SetActive(false);
    EXPECT_TRUE(changes(false, true));
    // Two changes fall between these checks: the test asks whether the version moved, not by how
    // much.
    b.SetActive(true);
    b.SetLocalScale(Vec3(0));
    EXPECT_TRUE(changes(false, true));
    a.FindDescendant("Inner")->SetActive(false);
    EXPECT_TRUE(changes(true, false));
    // A colour alters neither which objects are there nor where they lie, so what a search found
    // stays good and no version moves.
    Get<Image>("A").SetColor(Color{1, 0, 0, 1});
    EXPECT_TRUE(changes(false, false));
    // Moved from one to the other, and back.
    b.SetParent(&a);
    // One tree gives B up and the other takes it, so what was found in either is out of date.
    EXPECT_TRUE(changes(true, true));
    b.SetParent(other.Get());
    EXPECT_TRUE(changes(true, true));
    // A search of a page deep in a tree follows the whole tree.
    EXPECT_EQ(UiTreeVersion(*a.FindDescendant("Inner")), UiTreeVersion(*root));
}

// Each tree is gathered apart, and again only when it changes: what each gives keeps its own groups, clips and order
// among those of the others, whichever of them changes.
TEST_F(UiDrawingTest, EachTreeKeepsItsGroupsClipsAndOrderWhileAnotherChanges) {
    Show(R"(<CanvasGroup name="Half" alpha="0.5">
              <Clip name="Window" anchor="bottom-left" size="50"><Image name="A" color="#010000" size="300"/></Clip>
            </CanvasGroup>)");
    const Ref<SceneObject> over = Build(R"(<Canvas name="Over" mode="screen" order="1">
          <CanvasGroup name="Faint" alpha="0.2">
            <Clip name="Slot" anchor="bottom-left" size="20">
              <Image name="B" color="#020000" size="300"/><Image name="C" color="#030000" size="10"/>
            </Clip>
          </CanvasGroup>
        </Canvas>)");
    const Ref<SceneObject> under =
        Build(R"(<Canvas name="Under" mode="screen" order="-1"><Image name="D" color="#040000" size="10"/></Canvas>)");
    // Alpha is the group's times 255, rounded: 0.5 gives 128 and 0.2 gives 51. Under has order -1
    // and Over has 1, so the root's own quads lie between theirs, and a tree's clip must not reach
    // the quads of another.
    const Seen d{4, 255, {}};
    const Seen a{1, 128, UiClip{0, 0, 50, 50}};
    const Seen b{2, 51, UiClip{0, 0, 20, 20}};
    const Seen c{3, 51, UiClip{0, 0, 20, 20}};
    EXPECT_THAT(SeenQuads(), ElementsAre(d, a, b, c));
    over->FindDescendant("C")->SetActive(false);
    EXPECT_THAT(SeenQuads(), ElementsAre(d, a, b));
    Build(R"(<Image name="E" color="#050000" size="10"/>)", root);
    const Seen e{5, 255, {}};
    EXPECT_THAT(SeenQuads(), ElementsAre(d, a, e, b));
    Get<CanvasGroup>("Half").SetAlpha(1);
    over->FindDescendant("Slot")->GetComponent<RectTransform>()->SetAnchoredPosition({10, 0});
    const Seen shownA{1, 255, UiClip{0, 0, 50, 50}};
    const Seen movedB{2, 51, UiClip{10, 0, 30, 20}};
    EXPECT_THAT(SeenQuads(), ElementsAre(d, shownA, e, movedB));
    // C comes back under the clip as it stands now, not the one it had when it was hidden.
    under->SetActive(false);
    over->FindDescendant("C")->SetActive(true);
    EXPECT_THAT(SeenQuads(), ElementsAre(shownA, e, movedB, Seen{3, 51, UiClip{10, 0, 30, 20}}));
}

// A tree that changed is walked again only where it did: the rest is joined as it was, in its place and under the
// groups and clips above it as they stand now, and gives what gathering the whole tree gives.
TEST_F(UiDrawingTest, OnlyWhatChangedInATreeIsGatheredAgainAndTheRestKeepsItsPlace) {
    Show(R"(<CanvasGroup name="Faint" alpha="0.8">
              <Clip name="Window" anchor="bottom-left" size="200">
                <Object name="List">
                  <Object name="W1"><Image name="I1" color="#010000" size="10"/></Object>
                  <Object name="W2"><CanvasGroup alpha="0.5"/><Image name="I2" color="#020000" size="10"/></Object>
                  <Clip name="W3" anchor="bottom-left" size="20"><Image name="I3" color="#030000" size="300"/></Clip>
                  <Object name="W4">
                    <Image name="I4" color="#040000" size="10"><Canvas/></Image>
                    <Image name="J4" color="#050000" size="10"/>
                  </Object>
                  <Image name="W5" color="#060000" size="10"><Button/><CanvasGroup alpha="0.6"/></Image>
                </Object>
              </Clip>
            </CanvasGroup>
            <Object name="Elsewhere"/>)");
    const UiClip window{0, 0, 200, 200};
    const UiClip slot{0, 0, 20, 20};
    // Alphas multiply down the tree: 0.8 gives 204, W2's own 0.5 makes that 102, and W5's 0.6
    // makes it 122.4, drawn as 122. W3's clip lies inside the window, so what both let through is
    // its own 20 by 20.
    EXPECT_THAT(SeenQuads(), ElementsAre(Seen{1, 204, window, 0}, Seen{2, 102, window, 0}, Seen{3, 204, slot, 0},
                                         Seen{4, 204, window, 0}, Seen{5, 204, window, 0}, Seen{6, 122, window, 0}));
    const auto object = [&](std::string_view name) -> SceneObject& { return *root->FindDescendant(name); };
    // The steps run in order and build on each other, a change staying until a later step undoes
    // it. Some alter a part only through what is above it: moved to Elsewhere, W3 loses the 0.8 of
    // Faint and the window's clip, though nothing inside it changed.
    const struct {
        const char* change;
        std::function<void()> make;
    } steps[] = {
        {"a widget hidden", [&] { object("W2").SetActive(false); }},
        {"and shown again", [&] { object("W2").SetActive(true); }},
        {"one flattened", [&] { object("W1").SetLocalScale(Vec3(1, 0, 1)); }},
        {"and unflattened", [&] { object("W1").SetLocalScale(Vec3(1)); }},
        {"a part of one hidden", [&] { object("J4").SetActive(false); }},
        {"the group of one before others that have their own", [&] { Get<CanvasGroup>("W2").SetEnabled(false); }},
        {"a new one in the middle",
         [&] {
             // Added at the end of the list, then moved to index 1, between W1 and W2, so the
             // parts kept on both sides must close around it.
             Build(R"(<Image name="W6" color="#070000" size="10"><CanvasGroup alpha="0.25"/></Image>)",
                   &object("List"));
             object("W6").SetSiblingIndex(1);
         }},
        {"one moved out of the list", [&] { object("W3").SetParent(&object("Elsewhere")); }},
        {"one destroyed", [&] { object("W6").DestroyNow(); }},
        {"one moved back, first",
         [&] {
             object("W3").SetParent(&object("List"));
             object("W3").SetAsFirstSibling();
         }},
        {"an order of its own for a part of one", [&] { Get<Canvas>("I4").SetSortingOrder(1); }},
        {"the group of one before others back", [&] { Get<CanvasGroup>("W2").SetEnabled(true); }},
    };
    for (const auto& [change, make] : steps) {
        SCOPED_TRACE(change);
        make();
        const int walkedBefore = FrameCounts::Get().itemsGathered;
        const std::vector<Seen> partly = SeenQuads();
        const int walked = FrameCounts::Get().itemsGathered - walkedBefore;
        // Has the whole tree gathered again though nothing in it changed since, to give a result
        // to compare with.
        UiSystem::TreeChanged();
        const std::vector<Seen> whole = SeenQuads();
        const int all = FrameCounts::Get().itemsGathered - walkedBefore - walked;
        EXPECT_EQ(partly, whole);
        // Equal quads would also come from walking everything at each change; the smaller count
        // proves that the rest was joined as kept.
        EXPECT_LT(walked, all);
    }
    // The button's control is joined with its widget, so its look is still followed.
    object("W1").SetActive(false);
    SeenQuads();
    Get<Button>("W5").SetInteractable(false);
    EXPECT_THAT(SeenQuads(), testing::Contains(Seen{6, 122, window, 255}));
}

// Counts how often its mesh is built, so that a test can tell a new build from a reuse that looks
// the same in the list.
class CountingGraphic : public Graphic {
public:
    int builds = 0;
    void BuildMesh(UiMesh& mesh, float) override {
        ++builds;
        mesh.AddRect(Rectangle().LocalRect(), Atlas::Instance().White(), GetColor());
    }
};

TEST_F(UiDrawingTest, MovingAndFadingNeedNoNewMesh) {
    Show(R"(<CanvasGroup name="Group"><Object name="It" anchor="bottom-left" size="10"/></CanvasGroup>)");
    const Ref<CountingGraphic> graphic = Get("It").Object().AddComponent<CountingGraphic>();
    Drawn();
    // Moving and fading act on the group above. The 10 by 10 mesh is only placed anew at x 5 and
    // its alpha becomes 0.2 times 255, which is 51, with the count of builds still at 1.
    Get("Group").SetAnchoredPosition({5, 0});
    EXPECT_THAT(DrawnBounds(), IsRect(5, 0, 15, 10));
    Get<CanvasGroup>("Group").SetAlpha(0.2f);
    EXPECT_EQ(Drawn().Vertices()[0].color.a, 51);
    EXPECT_EQ(graphic->builds, 1);

    Get("It").SetWidth(20);
    EXPECT_THAT(DrawnBounds(), IsRect(5, 0, 25, 10));
    EXPECT_EQ(graphic->builds, 2);
}

// A graphic that moves is placed straight into the list. Kept as it is, but later in the list than before, it is copied
// there from what was placed: the same vertices, faded or not.
TEST_F(UiDrawingTest, WhatIsPlacedIntoTheListIsWhatIsCopiedThereLater) {
    for (const float alpha : {1.0f, 0.4f}) {
        SCOPED_TRACE(alpha);
        Show(R"(<Image name="Before" anchor="bottom-left" size="10" color="#ffffff"/>)"
             R"(<CanvasGroup name="Group"><Image name="It" anchor="bottom-left" size="50" sprite="test_frame"/>)"
             R"(</CanvasGroup>)");
        Get<CanvasGroup>("Group").SetAlpha(alpha);
        Drawn();
        Get("It").SetAnchoredPosition({3, 7});
        const std::span<const UiVertex> moved = Drawn().Vertices();
        ASSERT_GT(moved.size(), 4u);
        // Copied, since a span owns nothing and the next frame is drawn before the two are
        // compared. The first 4 vertices belong to Before.
        const std::vector<UiVertex> placed(moved.begin() + 4, moved.end());
        // Hiding Before takes its 4 vertices out, so It now starts at 0 instead of 4 without
        // having changed itself.
        Get("Before").Object().SetActive(false);
        const std::span<const UiVertex> copied = Drawn().Vertices();
        ASSERT_EQ(copied.size(), placed.size());
        for (std::size_t i = 0; i < placed.size(); ++i) {
            EXPECT_EQ(copied[i].position, placed[i].position) << i;
            EXPECT_EQ(copied[i].uv, placed[i].uv) << i;
            EXPECT_EQ(copied[i].color, placed[i].color) << i;
        }
        // The first vertex is the lower left corner, so it lies at the anchored position itself.
        // This rules out that both frames agree on a stale place.
        EXPECT_EQ(copied[0].position, Vec3(3, 7, 0));
        root->DestroyNow();
    }
}

// An image that shines sweeps its band of light across itself in every round, whether its template or its code made it
// shine, and once it no longer shines the band goes with the sweep under way.
TEST_F(UiDrawingTest, AShiningImageSweepsHoweverItWasMadeToShine) {
    for (const bool isByTemplate : {true, false}) {
        SCOPED_TRACE(isByTemplate);
        Show(std::string(R"(<Image name="It" anchor="bottom-left" size="100" sprite="test_wide")") +
             (isByTemplate ? R"( shining="true"/>)" : "/>"));
        Image& image = Get<Image>("It");
        if (!isByTemplate)
            image.SetShining(true);
        // A set keeps each value once, so its size tells how many places the band was seen at; a
        // band that stood still would give far fewer than 10.
        std::set<float> shines;
        for (int frame = 0; frame < 200; ++frame) {
            RunFrames();
            shines.insert(Drawn().Vertices()[0].shine);
        }
        EXPECT_GT(shines.size(), 10u);
        EXPECT_TRUE(shines.contains(UiVertex::kNoShine));

        image.SetShining(false);
        RunSeconds(0.1);
        EXPECT_EQ(Drawn().Vertices()[0].shine, UiVertex::kNoShine);
        root->DestroyNow();
    }
}

// A bar or a count-down that fills is followed in place, frame by frame, to the very vertices that building it whole
// gives, and built whole where its number of quads changes.
TEST_F(UiDrawingTest, AFillThatMovesGivesTheVerticesOfAWholeBuild) {
    const char* const images[] = {
        R"(color="#ffffff")",
        R"(sprite="test_wide" keepAspect="true")",
        R"(sprite="test_wide" fillMethod="vertical" fillReversed="true")",
        R"(sprite="test_wide" fillMethod="radial")",
        R"(sprite="test_wide" fillMethod="radial" fillReversed="true" shining="true")",
        R"(sprite="test_frame")",
    };
    // The fills go by small steps and by leaps, up and down, and through empty and full. On a
    // square image an eighth of a round ends in a corner, so 0.124, 0.125 and 0.126 go across the
    // point where a radial fill gets its next quad.
    const float fills[] = {0.3f, 0.31f, 0.2f, 0, 0.05f, 0.1f, 0.124f, 0.125f, 0.126f, 0.6f, 0.61f, 1, 0.9999f};
    const auto vertices = [] {
        const std::span<const UiVertex> drawn = Drawn().Vertices();
        return std::vector<UiVertex>(drawn.begin(), drawn.end());
    };
    for (const char* attributes : images) {
        SCOPED_TRACE(attributes);
        Show(std::string(R"(<Image name="It" anchor="bottom-left" size="100" )") + attributes + "/>");
        Image& image = Get<Image>("It");
        for (const float fill : fills) {
            SCOPED_TRACE(fill);
            // The mesh of the previous fill is still there to be followed from, so the order of
            // the fills is part of the test.
            image.SetFillAmount(fill);
            const std::vector<UiVertex> followed = vertices();
            // Built whole, by a change that its mesh depends on, undone.
            image.SetGreyed(true);
            image.SetGreyed(false);
            const std::vector<UiVertex> whole = vertices();
            ASSERT_EQ(followed.size(), whole.size());
            for (std::size_t i = 0; i < whole.size(); ++i) {
                EXPECT_EQ(followed[i].position, whole[i].position) << i;
                EXPECT_EQ(followed[i].uv, whole[i].uv) << i;
                EXPECT_EQ(followed[i].shine, whole[i].shine) << i;
                EXPECT_EQ(followed[i].color, whole[i].color) << i;
            }
        }
        root->DestroyNow();
    }
}

TEST_F(UiDrawingTest, TermsFollowTheLanguageUntilTextIsSet) {
    Show(
        R"(<Text name="Shown" term="hello"/><Text name="Closed" term="bye" active="false"/><Text name="Fixed" term="old"/>)");
    std::string language = "en";
    SetTranslator([&](const std::string& term) { return language + ":" + term; });
    EXPECT_EQ(Get<Text>("Shown").GetText(), "en:hello");

    // Setting a text lets go of the term, so the refresh below leaves Fixed as it is. The tag is
    // markup and no part of the text that is seen.
    Get<Text>("Fixed").SetText("<color=red>12");
    language = "zh";
    // The refresh reaches inactive texts too: Closed turns to zh:bye while hidden, though only the
    // two active ones are listed as visible.
    RefreshTranslations();
    EXPECT_EQ(Get<Text>("Closed").GetText(), "zh:bye");
    EXPECT_THAT(Inspect::VisibleTexts(),
                ElementsAre(Field(&Inspect::SeenText::text, "zh:hello"), Field(&Inspect::SeenText::text, "12")));

    Get("Shown").Object().SetActive(false);
    // With Shown hidden, one visible character of Fixed is one quad of 4 vertices; the tag uses up
    // none of the count.
    Get<Text>("Fixed").SetVisibleCount(1);
    EXPECT_EQ(Drawn().Vertices().size(), 4u);
}

TEST_F(UiDrawingTest, TextShrinksBeforeItIsReportedAsOverflowing) {
    Show(R"(<Text name="Snug" text="Upgrade now" fontSize="40" size="160 40"/>
            <Text name="Spilt" text="Upgrade now or never" size="60 30"/>
            <Text name="Unseen" text="Upgrade now or never" size="60 30" pos="900 0"/>)");
    EXPECT_THAT(Inspect::VisibleTexts().front().fontSize, testing::AllOf(testing::Ge(20), testing::Lt(40)));
    // Spilt can't fit into 60 by 30 even when shrunk. Unseen has the same text and size but lies
    // 900 right of the middle of a 720 wide screen, and what is out of sight isn't reported.
    ASSERT_EQ(Inspect::OverflowingTexts().size(), 1u);
    EXPECT_EQ(Inspect::OverflowingTexts().front().object->Name(), "Spilt");
}

TEST_F(UiDrawingTest, ParticlesReachTheirAttractorInRealTime) {
    Show(
        R"(<UiParticles name="Sparks" burst="5" lifetime="1" size="10" attractor="Goal"/><Object name="Goal" size="1" pos="0 500"/>)");
    // With the scale at 0 only real time goes on, so particles driven by the game's time would
    // stay where they began.
    Time::SetScale(0);
    Get<UiParticles>("Sparks").Play();
    RunSeconds(0.97);
    // The 5 particles have 4 vertices each and are still alive at 0.97 of their 1 second. Goal
    // lies 500 above the middle of the 1280 high screen, at y 1140, and by now they are within 45
    // of it.
    EXPECT_EQ(Drawn().Vertices().size(), 20u);
    EXPECT_NEAR(DrawnBounds().Center().y, 1140, 45);
    RunSeconds(0.2);
    EXPECT_TRUE(Drawn().Vertices().empty());
}

TEST_F(UiDrawingTest, ParticlesFadeOnlyWhereTheyOverlapTheAreasToSpare) {
    Show(
        R"(<UiParticles name="Sparks" burst="5" lifetime="1" size="10" fadeIn="0" fadeOut="0" attractor="Goal"/><Object name="Goal" size="1" pos="0 500"/>)");
    const Rect spared{Vec2(0, 850), Vec2(720, 950)};
    Get<UiParticles>("Sparks").SetFadeAreas({spared}, 0.2f);
    Get<UiParticles>("Sparks").Play();
    int faded = 0;
    int clear = 0;
    // The 58 frames end before the lifetime of 1 second does, so all 5 particles are there in
    // each. With no fade in or out, alpha is 255 except over the spared band, where 0.2 times 255
    // gives 51.
    for (int frame = 0; frame < 58; ++frame) {
        RunFrames();
        const auto& vertices = Drawn().Vertices();
        ASSERT_EQ(vertices.size(), 20u);
        for (std::size_t quad = 0; quad < vertices.size(); quad += 4) {
            Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
            for (std::size_t corner = quad; corner < quad + 4; ++corner)
                bounds = {glm::min(bounds.min, Vec2(vertices[corner].position)),
                          glm::max(bounds.max, Vec2(vertices[corner].position))};
            const bool isOver = !bounds.Intersection(spared).IsEmpty();
            EXPECT_EQ(vertices[quad].color.a, isOver ? 51 : 255) << "frame " << frame;
            ++(isOver ? faded : clear);
        }
    }
    // Both kinds must turn up, or the check in the loop could pass without a particle ever having
    // crossed the band.
    EXPECT_GT(faded, 5);
    EXPECT_GT(clear, 5);
}

} // namespace
} // namespace Engine
