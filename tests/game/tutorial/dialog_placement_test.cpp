// The guide's dialog keeps clear of what the guide shows: along the bottom where it can, beside that in a wide window,
// at the top where neither leaves room; and in the real game the schedule that the opening explains stays in sight,
// and the dialog after it waits for it to close; over a hearing, every line said stays in sight.
#include "dev/player/hands.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/game_test.h"
#include "game/tutorial/guide_fixture.h"
#include "game/tutorial/tutorial_dialog.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

using Engine::Rect;
using Engine::Vec2;

/// The box and the portraits as the dialog's page draws them.
DialogShape Drawn() {
    DialogShape shape{.boxLeft = 18, .boxRight = 18, .boxBottom = 16, .boxHeight = 230};
    shape.portraits[static_cast<int>(DialogNPCPosition::Left)] = {{24, 268}, {224, 468}};
    shape.portraits[static_cast<int>(DialogNPCPosition::Right)] = {{-224, 268}, {-24, 468}};
    shape.portraits[static_cast<int>(DialogNPCPosition::Middle)] = {{-100, 268}, {100, 468}};
    return shape;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

TEST(DialogPlacement, StandsWhereItCoversNothingThatTheGuideShows) {
    const Vec2 phone(720, 1280);
    const Vec2 wide(1829, 1280);
    // The body of a tall window, such as the schedule, on a phone and in the middle of a wide window.
    const Rect tall{{76, 124}, {644, 1012}};
    const Rect tallInWide{{630, 124}, {1199, 1012}};
    struct Case {
        const char* what;
        Vec2 canvas;
        std::vector<Rect> keepClear;
        DialogNPCPosition position;
        DialogPlacement expected;
    };
    const std::vector<Case> cases{
        {"nothing to keep clear of", phone, {}, DialogNPCPosition::Left, {0, 720, false, false}},
        {"a button in the top bar",
         phone,
         {{{560, 1150}, {700, 1260}}},
         DialogNPCPosition::Left,
         {0, 720, false, false}},
        {"a button where the left portrait stands",
         phone,
         {{{40, 300}, {200, 400}}},
         DialogNPCPosition::Left,
         {0, 720, false, true}},
        {"the same, with the portrait on the right",
         phone,
         {{{40, 300}, {200, 400}}},
         DialogNPCPosition::Right,
         {0, 720, false, false}},
        {"a control just above the box",
         phone,
         {{{300, 250}, {420, 330}}},
         DialogNPCPosition::Middle,
         {0, 720, false, true}},
        {"a tall window on a phone", phone, {tall}, DialogNPCPosition::Left, {0, 720, true, true}},
        {"a sheet along the bottom", phone, {{{0, 0}, {720, 660}}}, DialogNPCPosition::Right, {0, 720, true, true}},
        {"a tall window in the middle of a wide one",
         wide,
         {tallInWide},
         DialogNPCPosition::Left,
         {0, 606, false, false}},
        {"a tall window on the left of a wide one",
         wide,
         {{{60, 124}, {628, 1012}}},
         DialogNPCPosition::Left,
         {652, 1829, false, false}},
        {"two holes, the wider room beyond them",
         wide,
         {{{400, 500}, {600, 700}}, {{700, 100}, {800, 300}}},
         DialogNPCPosition::Right,
         {824, 1829, false, false}},
        {"a window too wide to stand beside",
         wide,
         {{{400, 124}, {1400, 1012}}},
         DialogNPCPosition::Left,
         {0, 1829, true, true}},
        {"what lies off the screen", phone, {{{0, -400}, {720, -10}}}, DialogNPCPosition::Left, {0, 720, false, false}},
    };
    const DialogShape shape = Drawn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const DialogPlacement placed = PlaceDialog(shape, c.position, c.canvas, c.keepClear);
        EXPECT_EQ(placed, c.expected) << placed.left << ".." << placed.right << (placed.isTop ? " top" : " bottom")
                                      << (placed.isPortraitInBox ? ", portrait in the box" : "");
        for (const Rect& part : DialogFootprint(shape, c.position, placed, c.canvas)) {
            EXPECT_TRUE(part.min.x >= 0 && part.min.y >= 0 && part.max.x <= c.canvas.x && part.max.y <= c.canvas.y)
                << "It stays on the screen";
            for (const Rect& clear : c.keepClear)
                EXPECT_FALSE(Overlaps(part, clear));
        }
    }
}

// Where nothing is clear, it covers as little as it can, and stays at the bottom between equals.
TEST(DialogPlacement, CoversTheLeastWhereNothingIsClear) {
    const DialogShape shape = Drawn();
    const Vec2 phone(720, 1280);
    EXPECT_EQ(PlaceDialog(shape, DialogNPCPosition::Left, phone, {{{0, 0}, phone}}),
              (DialogPlacement{0, 720, false, false}));
    EXPECT_EQ(PlaceDialog(shape, DialogNPCPosition::Left, phone, {{{0, 0}, {720, 200}}, {{0, 1180}, {720, 1280}}}),
              (DialogPlacement{0, 720, true, true}))
        << "At the top it covers 84 of the box's height, at the bottom 184";
}

class GuidedOpening : public GameTest {
protected:
    GuidedOpening() : GameTest({.tutorial = true}) {}
};

Rect RectOf(const Engine::SceneObject& root, std::string_view path) {
    const Engine::Ref<Engine::SceneObject> part = root.Find(path);
    EXPECT_TRUE(part) << path;
    return part ? part->GetComponent<Engine::RectTransform>()->ScreenRect() : Rect{};
}

// The opening opens the schedule and speaks of it: the box and the portrait leave all of the schedule's body in sight,
// and the whole box on the screen, in portrait windows and in a landscape one.
TEST_F(GuidedOpening, TheDialogOverTheScheduleLeavesItInSightInAnyWindow) {
    const Engine::Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    for (int touch = 0; !(UIManager::Instance()->IsPageOpen(UIPageID::SchedulePage) && dialog->IsOpen()); ++touch) {
        ASSERT_LT(touch, 300) << "The opening never spoke of the schedule";
        game.FollowGuides(1);
    }
    const Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::SchedulePage)->Object();
    const Engine::SceneObject& frame = *dialog->Object().Find("Frame");
    const Vec2 before = game.Host().screenSize;
    for (const Vec2 size : {Vec2(720, 1280), Vec2(360, 640), Vec2(450, 800), Vec2(1000, 700), Vec2(1280, 720)}) {
        SCOPED_TRACE(testing::Message() << size.x << "x" << size.y);
        game.Host().screenSize = size;
        game.Wait(0.5);
        ASSERT_TRUE(dialog->IsOpen());
        const Rect body = RectOf(page, "Panel/Body");
        const Rect box = RectOf(frame, "Box");
        EXPECT_FALSE(Overlaps(box, body)) << "The box hides the schedule";
        EXPECT_TRUE(Rect({0, 0}, size).Contains(box.min) && Rect({0, 0}, size).Contains(box.max))
            << "The box runs off the screen";
        int portraits = 0;
        for (const char* portrait : {"NPCImage_Left", "NPCImage_Right", "NPCImage_Middle"})
            if (frame.Find(portrait)->IsActiveInHierarchy()) {
                ++portraits;
                EXPECT_FALSE(Overlaps(RectOf(frame, portrait), body)) << "The portrait hides the schedule";
            }
        EXPECT_EQ(portraits, 1);
    }
    game.Host().screenSize = before;
    game.Wait(0.2);

    // The guide closes the schedule and speaks on only once it has gone, so that the box, back at the bottom, never
    // lies over the schedule as it fades out.
    const Engine::Ref<UIPage> schedule = UIManager::Instance()->GetPage(UIPageID::SchedulePage);
    for (int frame = 0; UIManager::Instance()->IsPageOpen(UIPageID::SchedulePage); ++frame) {
        ASSERT_LT(frame, 3600) << "The opening never closed the schedule";
        if (const std::optional<Vec2> touch = game.GuideTouch())
            game.TapAt(*touch);
        game.Frame();
    }
    for (int frame = 0; !dialog->IsOpen(); ++frame) {
        ASSERT_LT(frame, 600) << "The opening did not speak on after the schedule";
        game.Frame();
    }
    EXPECT_FALSE(schedule->Object().IsActiveInHierarchy()) << "The dialog opened over the schedule as it closed";
    game.FollowGuides();
    EXPECT_TRUE(TutorialManager::IsGuideCompleted(GuideId::Simulation));
}

// The opening opens the staff page, as tall as the prisoners' and the rank's, and speaks of it from the top of the
// screen: neither the box nor the portrait hides the page's title.
TEST_F(GuidedOpening, TheDialogOverTheStaffLeavesItsTitleInSight) {
    const Engine::Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    for (int touch = 0; !(UIManager::Instance()->IsPageOpen(UIPageID::OccupationPanel) && dialog->IsOpen()); ++touch) {
        ASSERT_LT(touch, 600) << "The opening never spoke of the staff";
        game.FollowGuides(1);
    }
    game.Wait(0.5);
    const Engine::SceneObject& page = UIManager::Instance()->GetPage(UIPageID::OccupationPanel)->Object();
    const Engine::SceneObject& frame = *dialog->Object().Find("Frame");
    for (const char* part : {"Panel/Plaque", "Panel/Body"}) {
        const Rect shown = RectOf(page, part);
        EXPECT_FALSE(Overlaps(RectOf(frame, "Box"), shown)) << "The box hides " << part;
        for (const char* portrait : {"NPCImage_Left", "NPCImage_Right", "NPCImage_Middle"})
            if (frame.Find(portrait)->IsActiveInHierarchy()) {
                EXPECT_FALSE(Overlaps(RectOf(frame, portrait), shown)) << "The portrait hides " << part;
            }
    }
}

// The court's guide speaks over the hearing: neither its box nor the portrait hides a line of what has been said.
TEST_F(UnguidedGame, TheDialogOverAHearingLeavesItsLinesInSight) {
    ResumeAtNightBeforeTheCourtsGuide();
    SimGameTimer::Instance()->SetGameTime(6, 58);
    game.WaitUntil([] { return TutorialManager::IsGuideRunning(GuideId::Trial); }, "the court's guide", 60);
    const Engine::Ref<TutorialDialogManager> dialog = TutorialDialogManager::Instance();
    const Engine::SceneObject& frame = *dialog->Object().Find("Frame");
    Dev::Hands hands{game};
    int looked = 0;
    for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::Trial); ++touch) {
        ASSERT_LT(touch, 600) << "The court's guide never ended";
        const Engine::Ref<UIPage> hearing = UIManager::Instance()->GetPage(UIPageID::TrialDialogueFlowPanel);
        if (dialog->IsOpen() && hearing && hearing->Object().IsActiveInHierarchy()) {
            game.Wait(0.5);
            ++looked;
            const Rect lines = RectOf(hearing->Object(), "Content/Sheet/Lines");
            EXPECT_FALSE(Overlaps(RectOf(frame, "Box"), lines)) << "The box hides the hearing";
            for (const char* portrait : {"NPCImage_Left", "NPCImage_Right", "NPCImage_Middle"})
                if (frame.Find(portrait)->IsActiveInHierarchy()) {
                    EXPECT_FALSE(Overlaps(RectOf(frame, portrait), lines)) << "The portrait hides the hearing";
                }
        }
        if (game.GuideTouch())
            game.FollowGuides(1);
        else
            hands.PlayWhereGuideLeaves();
    }
    EXPECT_GE(looked, 3) << "The guide spoke over the hearing fewer times than it does";
}

} // namespace
} // namespace Gaolwick
