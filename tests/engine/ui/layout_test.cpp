/*
 * Checks where layout puts things, on a screen of 720 by 1280 with y going up unless a test
 * resizes it. Templates are shown and changed through their objects, and the resulting rectangles
 * are read back in pixels once frames have run or a rebuild was forced. A counter of arrangements
 * shows when no layout was done at all.
 */
#include "engine/ui/inspect.h"
#include "engine/ui/layout.h"
#include "ui_test.h"

namespace Engine {
namespace {

using UiLayoutTest = UiTest;

TEST_F(UiLayoutTest, AttributesPlaceARectangle) {
    // Margins go left, top, right, bottom, so 10 20 30 40 along the top gives x 10 to 690 and an
    // upper edge of 1260; the 80 sets the height and the 999 is ignored. The last case is 200 by
    // 100 once scaled and 100 by 200 once turned, about the middle (360, 640).
    const std::pair<const char*, Rect> cases[] = {
        {R"(margin="10")", {{10, 10}, {710, 1270}}},
        {R"(size="100 50")", {{310, 615}, {410, 665}}},
        {R"(height="50")", {{0, 615}, {720, 665}}},
        {R"(anchor="top-left" size="100" pos="5 -5")", {{5, 1175}, {105, 1275}}},
        {R"(anchor="bottom-right" size="100" margin="20 30")", {{600, 30}, {700, 130}}},
        {R"(anchor="top-stretch" size="999 80" margin="10 20 30 40")", {{10, 1180}, {690, 1260}}},
        {R"(anchor="left" pivot="1 0" size="10")", {{-10, 640}, {0, 650}}},
        {R"(anchors="0.5 0 1 0.25")", {{360, 0}, {720, 320}}},
        {R"(anchor="center" sprite="test_wide")", {{340, 630}, {380, 650}}},
        {R"(size="100 50" rotation="0 0 90" scale="2")", {{310, 540}, {410, 740}}},
    };
    for (const auto& [attributes, expected] : cases) {
        Show(std::string(R"(<Object name="Plain"><Image name="It" )") + attributes + "/></Object>");
        EXPECT_THAT(RectOf("It"), IsRect(expected.min.x, expected.min.y, expected.max.x, expected.max.y)) << attributes;
    }
    EXPECT_THAT(ErrorOf([&] { Show(R"(<Image name="It" margin="1 2 3"/>)"); }), testing::HasSubstr("margin"));
}

TEST_F(UiLayoutTest, TheDesignFitsAnyWindowAndWorldPositionsArePixels) {
    Show(R"(<Image name="Corner" anchor="top-right" size="100"/>)");
    // The smaller ratio sets the scale: 1080 / 720 is 1.5 and 2400 / 1280 is 1.875, so 100 becomes
    // 150.
    host.screenSize = {1080, 2400};
    RunFrames();
    EXPECT_THAT(RectOf("Corner"), IsRect(930, 2250, 1080, 2400));

    host.screenSize = {1000, 640};
    RunFrames();
    EXPECT_THAT(RectOf("Corner"), IsRect(950, 590, 1000, 640));

    // The scale is now 640 / 1280, or 0.5. The pixel (900, 600) is 100 left of and 40 below the
    // top right corner, which makes -200 and -80 in design units.
    Get("Corner").Object().SetPosition({900, 600, 0});
    EXPECT_EQ(Get("Corner").AnchoredPosition(), Vec2(-200, -80));
    EXPECT_EQ(Get("Corner").ScreenToLocal({850, 550}), Vec2(-100, -100));
}

TEST_F(UiLayoutTest, ANewParentKeepsEitherTheAnchoredOrTheWorldPosition) {
    Show(R"(<Object name="Box" size="200" pos="100 0"/>)");
    const Ref<SceneObject> page =
        Build(R"(<Object name="Page"><Image name="Mark" anchor="top-left" size="10" margin="5"/></Object>)");
    page->SetParent(Get("Box").Object());
    EXPECT_THAT(RectOf("Mark"), IsRect(365, 725, 375, 735));

    Get("Mark").Object().SetParent(root, Keep::WorldTransform);
    EXPECT_THAT(RectOf("Mark"), IsRect(365, 725, 375, 735));
    // Without Keep::WorldTransform the anchored position stays: 735 is 545 below the root's top,
    // and (365, -545) is carried over to Page unchanged.
    Get("Mark").Object().SetParent(page);
    EXPECT_EQ(Get("Mark").AnchoredPosition(), Vec2(365, -545));
}

TEST_F(UiLayoutTest, ARowSharesOutItsWidthAndClosesGaps) {
    Show(R"(<Row name="Row" anchor="bottom-left" size="400 100" padding="10" spacing="20">
              <Image name="A" size="50"/> <Image name="B" flex="1"/> <Image name="C" flex="2" height="20"/>
              <Image name="Badge" ignoreLayout="true" anchor="top-right" size="10"/>
            </Row>)");
    // Padding, A and two gaps leave 410 - 20 - 50 - 40 = 300, shared 1 to 2 as 100 and 200.
    Get("Row").SetWidth(410);
    RunFrames();
    EXPECT_THAT(RectOf("A"), IsRect(10, 25, 60, 75));
    EXPECT_THAT(RectOf("B"), IsRect(80, 10, 180, 90));
    EXPECT_THAT(RectOf("C"), IsRect(200, 40, 400, 60));
    EXPECT_THAT(RectOf("Badge"), IsRect(400, 90, 410, 100));

    // A hidden child gives up its gap too, so C gets 390 - 50 - 20 = 320.
    Get("B").Object().SetActive(false);
    RunFrames();
    EXPECT_THAT(RectOf("C"), IsRect(80, 40, 400, 60));
    Get("A").Object().SetAsLastSibling();
    RunFrames();
    EXPECT_THAT(RectOf("A"), IsRect(350, 25, 400, 75));
}

TEST_F(UiLayoutTest, AGridWrapsAndGrowsWithItsCells) {
    Show(R"(<Grid name="Grid" anchor="top-left" width="220" cellSize="100 50" spacing="20 10" align="top">
              <Image name="A"/><Image name="B"/><Image name="C"/>
            </Grid>)");
    // Two cells and a gap fill the 220, so C wraps and is centred in its row. Two rows and a gap
    // make 110.
    EXPECT_EQ(Get("Grid").Height(), 110);
    EXPECT_THAT(RectOf("B"), IsRect(120, 1230, 220, 1280));
    EXPECT_THAT(RectOf("C"), IsRect(60, 1170, 160, 1220));

    Get("A").Object().Destroy();
    RunFrames(2);
    EXPECT_EQ(Get("Grid").Height(), 50);
}

TEST_F(UiLayoutTest, NestedLayoutsFollowTheirTextAndCanBeForced) {
    Show(R"(<Column name="Bubble" anchor="bottom" maxSize="300 0" padding="10">
              <Row name="Line"><Image name="Icon" size="20"/><Text name="Words" text="Hi"/></Row>
            </Column>)");
    const Vec2 small = Get("Bubble").Size();
    // The 40 is the icon's 20 and the padding's 10 on both sides; at the greatest width of 300 it
    // leaves the words 260.
    EXPECT_FLOAT_EQ(small.x, Get<Text>("Words").PreferredWidth() + 40);

    for (const bool isActive : {true, false}) {
        root->SetActive(isActive);
        Get<Text>("Words").SetText("A much longer sentence that cannot possibly stay on a single line");
        Get("Words").RebuildLayout();
        EXPECT_FLOAT_EQ(Get("Bubble").Width(), 300);
        EXPECT_NEAR(Get("Words").Width(), 260, 0.01);
        EXPECT_GT(Get("Bubble").Height(), small.y + 40);
        EXPECT_THAT(Inspect::OverflowingTexts(), testing::IsEmpty());
        Get<Text>("Words").SetText("Hi");
        Get("Words").RebuildLayout();
    }

    // The loop ends with the root inactive, so this text changes with no rebuild asked for, and
    // showing the root must catch up.
    Get<Text>("Words").SetText("Changed unseen");
    root->SetActive(true);
    RunFrames();
    EXPECT_GT(Get("Bubble").Width(), small.x);
}

class CountingColumn : public Column {
public:
    int arrangements = 0;
    void Arrange(Axis axis) override {
        ++arrangements;
        Column::Arrange(axis);
    }
};

TEST_F(UiLayoutTest, NothingIsLaidOutUntilSomethingChanges) {
    Show(R"(<Object name="List" anchor="top"><Text name="Label" text="1"/></Object>)");
    const Ref<CountingColumn> column = Get("List").Object().AddComponent<CountingColumn>();
    RunFrames();
    column->arrangements = 0;

    // None of these alters a size: the text is the same, and alpha and position don't matter to
    // the column.
    Get<Text>("Label").SetText("1");
    Get<Text>("Label").SetAlpha(0.5f);
    Get("List").SetAnchoredPosition({5, 5});
    RunFrames(3);
    EXPECT_EQ(column->arrangements, 0);

    Get<Text>("Label").SetText("22");
    Get<Text>("Label").SetText("333");
    RunFrames(3);
    EXPECT_EQ(column->arrangements, 2) << "once for each axis";
}

} // namespace
} // namespace Engine
