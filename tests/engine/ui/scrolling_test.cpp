/*
 * Drives scroll views and a recycling list with a simulated finger and wheel, then compares
 * positions and screen rectangles after some frames. A position grows as the content moves up or
 * left, and its greatest value is the content's length minus the view's. The list tests feed the
 * list through a Ledger, whose changed entries show after a reload. Gliding, springing back and
 * snapping take time, so frames run between the input and the check.
 */
#include "engine/core/error.h"
#include "engine/core/time.h"
#include "engine/ui/recycling_list.h"
#include "ui_test.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class UiScrollingTest : public UiTest {
protected:
    // The view is 400 high and the content 1400, so positions within the ends run from 0 to 1000.
    void ShowLongButton() {
        Show(R"(<ScrollView name="View" anchor="bottom-left" size="400">
                  <Column name="Content" anchor="top-stretch"><Button name="Row" height="1400"/></Column>
                </ScrollView>)");
    }
    ScrollView& View() { return Get<ScrollView>("View"); }
};

TEST_F(UiScrollingTest, ADragCancelsTheClickAndGlidesOnInRealTime) {
    ShowLongButton();
    // Scaled time stands still from here on, so a glide that followed it would never get past 200.
    Time::SetScale(0);
    int clicks = 0;
    Get<Button>("Row").onClick.Add(root, [&] { ++clicks; });
    Press({200, 100});
    Release({203, 105});
    EXPECT_EQ(std::pair(clicks, View().Position()), std::pair(1, 0.0f)) << "a shaky tap is still a tap";

    Drag({200, 100}, {200, 300});
    EXPECT_NEAR(View().Position(), 200, 0.01);
    EXPECT_EQ(Get<Button>("Row").CurrentState(), SelectionState::Normal);
    Release({200, 300});
    RunSeconds(3);
    EXPECT_EQ(clicks, 1);
    EXPECT_GT(View().Position(), 400);
    EXPECT_FALSE(View().IsMoving());

    View().SetPosition(0);
    Drag({200, 100}, {200, 300});
    // The finger rests for half a second before it lifts, so its earlier speed must no longer
    // count at the release.
    RunSeconds(0.5);
    Release({200, 300});
    RunSeconds(1);
    EXPECT_NEAR(View().Position(), 200, 0.1) << "a finger that rested leaves no glide";
}

TEST_F(UiScrollingTest, TheContentAlwaysComesBackWithinItsEnds) {
    ShowLongButton();
    Drag({200, 350}, {200, 50});
    EXPECT_THAT(View().Position(), testing::AllOf(testing::Lt(0), testing::Gt(-300)));
    Release({200, 50});
    RunSeconds(1);
    EXPECT_NEAR(View().Position(), 0, 0.01);

    Input::Instance().Wheel({200, 200}, -50);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(View().NormalizedPosition(), 1);

    // The view stands at its far end, 1000, when the content shrinks. 500 - 400 leaves 100 as the
    // new end, which it has to reach without any input.
    Get("Row").SetHeight(500);
    RunSeconds(1);
    EXPECT_NEAR(View().Position(), 100, 0.01);
}

TEST_F(UiScrollingTest, NestedViewsShareDragsByDirectionAndPagesSnap) {
    Show(R"(<ScrollView name="View" anchor="bottom-left" size="400" direction="horizontal" paged="true">
              <Row name="Content" anchor="left-stretch">
                <ScrollView name="Inner" width="400"><Object name="Content" anchor="top-stretch" height="900"/></ScrollView>
                <Object name="Second" width="400"/><Object name="Third" width="400"/>
              </Row>
            </ScrollView>)");
    // The finger goes 250 to the left and only 20 up, so the outer view takes the drag and Inner
    // stays at 0. The release then carries the 250 on to the next page edge, 400.
    Drag({350, 200}, {100, 220}, 3);
    Release({100, 220});
    RunSeconds(1);
    EXPECT_NEAR(View().Position(), 400, 0.01);
    EXPECT_EQ(Get<ScrollView>("Inner").Position(), 0);

    View().ScrollIntoView(Get("Third"));
    EXPECT_THAT(RectOf("Third"), IsRect(0, 0, 400, 400));
}

/// Every tenth entry is a heading, cloned from a sample; the others are rows, from a template.
class Ledger : public Component, public ListSource {
public:
    Ref<RecyclingList> list;
    Ref<SceneObject> heading;
    int count = 1000;
    int faultyEntry = -1;

    CellKind KindOf(int index) const { return index % 10 == 0 ? CellKind(heading) : CellKind(Template("test_row")); }
    int GetNumberOfCells() override { return count; }
    // Size and cell both come from KindOf, so the size told for an entry fits the cell it gets: 40
    // for a heading, 90 for a row.
    float GetCellViewSize(int index) override { return list->SizeOf(KindOf(index)); }
    Ref<ListCell> GetCellView(int index) override {
        const Ref<ListCell> cell = list->TakeCell(KindOf(index));
        // Throws after the cell was taken, so the list has to cope with a cell that was handed out
        // but never returned.
        if (index == faultyEntry)
            throw Error("no such row");
        return cell;
    }
};

class UiListTest : public UiTest {
protected:
    UiListTest() {
        Assets::Provide("test_row.xml", R"(<ListCell name="Row" height="90"/>)");
        Show(R"(<RecyclingList name="List" anchor="bottom-left" size="400 300" spacing="10" padding="20"/>
                <ListCell name="Heading" size="200 40" active="false"/>)");
        list = Get<RecyclingList>("List");
        ledger = root->AddComponent<Ledger>();
        ledger->list = list;
        ledger->heading = Get("Heading").Object();
        list->SetSource(ledger.Get());
        list->ReloadData();
    }

    std::vector<int> Shown() const {
        std::vector<int> indices;
        for (const Ref<ListCell>& cell : list->ActiveCells())
            indices.push_back(cell->DataIndex());
        return indices;
    }

    Ref<RecyclingList> list;
    Ref<Ledger> ledger;
};

TEST_F(UiListTest, OnlyTheEntriesInSightHaveCellsAndTheyAreReusedByKind) {
    // From the top, the entries span 20-60, 70-160, 170-260 and 270-360. The edge at 300 cuts
    // through entry 3, and entry 4 would start at 370, out of sight.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
    RunFrames();
    EXPECT_THAT(list->CellAt(0)->Rectangle().ScreenRect(), IsRect(100, 240, 300, 280));
    EXPECT_THAT(list->CellAt(1)->Rectangle().ScreenRect(), IsRect(20, 140, 380, 230));

    for (int index = 0; index < 1000; index += 7) {
        list->JumpToDataIndex(index);
        ASSERT_EQ(list->CellAt(index)->Object().Name(), index % 10 == 0 ? "Heading" : "Row");
        ASSERT_NEAR(list->CellAt(index)->Rectangle().ScreenRect().max.y, 280, 0.05);
    }
    // After 143 jumps over both kinds, a list that made new cells instead of reusing them would
    // have far more children.
    EXPECT_LE(list->Content().Object().ChildCount(), 5);

    list->JumpToDataIndex(5000, 0.2f);
    RunSeconds(0.3);
    EXPECT_THAT(Shown(), ElementsAre(997, 998, 999));

    Get("List").SetWidth(600);
    RunFrames();
    EXPECT_EQ(list->CellAt(999)->Rectangle().Width(), 560);
}

TEST_F(UiListTest, AReloadKeepsThePlaceAsFarAsTheEntriesReach) {
    list->JumpToDataIndex(21);
    ledger->count = 500;
    list->ReloadKeepingPosition();
    // Entry 21 starts 20 below the top edge and the spacing is 10, so the lowest 10 of heading 20
    // still show.
    EXPECT_THAT(Shown(), ElementsAre(20, 21, 22, 23));

    ledger->count = 2;
    list->ReloadKeepingPosition();
    EXPECT_THAT(Shown(), ElementsAre(0, 1));

    ledger->count = 0;
    list->ReloadData();
    list->JumpToDataIndex(3);
    EXPECT_THAT(Shown(), testing::IsEmpty());
}

TEST_F(UiListTest, AFaultyEntryIsReportedOnceAndSparesTheOthers) {
    ledger->faultyEntry = 1;
    list->ReloadData();
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no such row"));
    RunFrames(3);
    // Entry 1 keeps its place among the cells although its source threw, so the entries after it
    // do not move up.
    EXPECT_THAT(Shown(), ElementsAre(0, 1, 2, 3));
}

} // namespace
} // namespace Engine
