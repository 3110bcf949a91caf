/*
 * Checks scene objects and their components: the order of hooks and of a frame's parts, scene
 * changes, world transforms, and the building of objects from XML templates. Small components
 * defined here write what happens to them into a diary kept in the run state, and the tests
 * compare its text with the exact sequence they expect. The transform tests set world values
 * against ones worked out another way, in part bit for bit. The template tests register their XML
 * in memory and look at fields, references and error texts.
 */
#include "engine/assets/assets.h"
#include "engine/core/frame.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "engine/tasks/routine.h"
#include "support/engine_test.h"

#include <algorithm>
#include <cstring>
#include <random>

namespace Engine {
namespace {

using testing::HasSubstr;

// Lies in the run state and not in a component, so it can still be read after the components that
// wrote it are destroyed.
struct Diary {
    std::string text;
};

// Empties the diary while reading it, so an expectation covers only what was noted since the last
// call. Some tests call it just to drop the notes of their setup.
std::string TakeDiary() {
    return std::exchange(RunState<Diary>().text, {});
}

/// Writes its hooks into the diary.
class Witness : public Component {
    void Note(const char* hook) { RunState<Diary>().text += Object().Name() + '.' + hook + ' '; }
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnFirstFrame() override { Note("first"); }
    // The object must already count as inactive when the hook runs; if it did not, the longer word
    // would break the expected texts.
    void OnDisable() override { Note(Object().IsActiveInHierarchy() ? "disable-while-active" : "disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnUpdate() override {
        if (Object().Tag() == "throws")
            throw Error("no luck");
        // Destroy waits for the end of the frame, so a doomed object still notes its update.
        if (Object().Tag() == "doomed")
            Object().Destroy();
        Note("update");
    }
};
REGISTER_COMPONENT(Witness);

/// Takes part in a frame in every way that there is.
class Clockwork : public Component {
    static void Note(const char* part) { RunState<Diary>().text += std::string(part) + ' '; }
    Routine Tick() {
        co_await NextFrame();
        Note("task");
        co_await EndOfFrame();
        Note("end");
    }

    // Asks for its turns out of order, layout before input, so the noted order is the frame's and
    // not that of asking. The tween runs in real time, as a time scale of 0 would otherwise hold
    // it back.
    void OnCreate() override {
        NextTime(Phase::Layout, {this, [] { Note("layout"); }});
        Tweens::Progress(this, 1, [](float) { Note("tween"); }).SetRealTime();
        Start(Tick());
        NextTime(Phase::Input, {this, [] { Note("input"); }});
    }
    void OnUpdate() override { Note("update"); }
    void OnLateUpdate() override { Note("late"); }
};
REGISTER_COMPONENT(Clockwork);

// FIELDS lists what XML attributes can fill: size sets Size, post sets _post. _post must find an
// object or be emptied by an empty attribute, while Twin, a MaybeRef, may simply be left out.
struct Sign : Component {
    int Size = 0;
    std::string Words;
    Ref<SceneObject> _post;
    MaybeRef<Sign> Twin;
    FIELDS(Size, Words, _post, Twin)
};
REGISTER_COMPONENT(Sign);

/// Notes each new parent of its object or of one above it.
class Lodger : public Component {
    void OnParentChanged() override { RunState<Diary>().text += Object().Name() + ".moved "; }
};
REGISTER_COMPONENT(Lodger);

/// Hears of a new parent through the hook it inherits.
class Tenant : public Lodger {};
REGISTER_COMPONENT(Tenant);

using SceneTest = EngineTest;

TEST_F(SceneTest, HooksRunInsideTheCallThatChangesActivity) {
    const auto room = Build(R"(<Witness name="room" active="false"><Witness name="bed"/></Witness>)");
    RunFrames();
    EXPECT_EQ(TakeDiary(), "") << "Cloning alone creates nothing";
    room->SetActive(true);
    // Create and enable run as a pair for each object, parent before child, all inside SetActive.
    // The first-frame hooks wait for the next frame, where both come before the first update.
    EXPECT_EQ(TakeDiary(), "room.create room.enable bed.create bed.enable ");
    RunFrames();
    EXPECT_EQ(TakeDiary(), "room.first bed.first room.update bed.update ");

    // A lease ends when its component is disabled, even though the same object is enabled again
    // later.
    const Lease<Witness> lease = room->GetComponent<Witness>();
    room->SetActive(false);
    EXPECT_EQ(TakeDiary(), "room.disable bed.disable ");
    room->SetActive(true);
    EXPECT_EQ(TakeDiary(), "room.enable bed.enable ");
    EXPECT_FALSE(lease) << "It has come back as someone else";
}

TEST_F(SceneTest, TheFrameGoesOnPastAFailingHookAndDestroysAtItsEnd) {
    const auto root = Build(
        R"(<Object><Witness name="a" tag="throws"/><Witness name="b" tag="doomed"/><Witness name="c"/></Object>)");
    const Ref<SceneObject> doomed = root->Find("b");
    // a throws in its update. The frame still goes on to b and c, the error is logged with a's
    // path, and b is destroyed only after c has updated.
    RunFrames();
    EXPECT_THAT(TakeDiary(), testing::EndsWith("b.update c.update b.disable b.destroy "));
    EXPECT_THAT(TakeErrors(), HasSubstr("/a: no luck"));
    EXPECT_FALSE(doomed);
    EXPECT_EQ(root->ChildCount(), 2);
}

TEST_F(SceneTest, AFrameRunsItsPartsInOrderAlsoAtTimeScaleZero) {
    Build("<Clockwork/>");
    Time::SetScale(0);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "input update task tween late layout end ");
}

TEST_F(SceneTest, ASceneChangeEndsTheOldSceneFirstAndAFailedOneChangesNothing) {
    Assets::Provide("First.xml", R"(<Scene><Witness name="old"/><Object name="kept"/></Scene>)");
    Assets::Provide("Broken.xml", R"(<Scene><Sign name="sign"/></Scene>)");
    Assets::Provide("Second.xml", R"(<Scene><Witness name="new"/></Scene>)");
    Scenes::Load("First", LoadSceneMode::Single);
    Scenes::FindObject("kept")->KeepAcrossScenes();
    // Drops what the first scene wrote on starting. The next look at the diary then also shows
    // that the failed load ran no hook.
    TakeDiary();

    // The sign names no post and has no object of that name below it, so this scene cannot be
    // built.
    EXPECT_THROW(Scenes::Load("Broken", LoadSceneMode::Single), Error);
    EXPECT_EQ(Scenes::ActiveName(), "First");
    Scenes::Load("Second", LoadSceneMode::Single);
    EXPECT_EQ(TakeDiary(), "old.disable old.destroy new.create new.enable ");
    EXPECT_TRUE(Scenes::FindObject("kept"));
}

TEST_F(SceneTest, WorldTransformsFollowTheirParents) {
    const auto cart = Build(
        R"(<Object position="1 0 0" rotation="0 90 0" scale="2"><Object name="load" position="0 0 1"/></Object>)");
    const Ref<SceneObject> load = cart->Find("load");
    // A quarter turn about y takes the load's +z to +x, the scale makes that 2 long, and the
    // cart's own 1 is added: x = 3.
    EXPECT_LT(glm::distance(load->Position(), Vec3(3, 0, 0)), 1e-5f);
    cart->SetPosition({0, 5, 0});
    // The local values are rewritten to keep the world ones. With no parent, both are the cart's
    // (0, 5, 0) plus 2 along x.
    load->SetParent({}, Keep::WorldTransform);
    EXPECT_LT(glm::distance(load->LocalPosition(), Vec3(2, 5, 0)), 1e-5f);
    // The new parent would be the cart's own child, which would close a circle.
    EXPECT_THROW(cart->SetParent(SceneObject::Create("child", cart)), Error);
}

TEST_F(SceneTest, ANewParentReachesEveryListenerBelowActiveOrNot) {
    const auto cell = Build(R"(<Object><Lodger name="bunk" active="false">
        <Object name="nook"><Tenant name="mat"/><Witness name="guard"/></Object></Lodger><Lodger name="stool"/></Object>)");
    const auto yard = Build("<Object/>");
    TakeDiary();
    // bunk hears of it though inactive, mat hears of it through nook, which has no listener, and
    // guard lacks the hook. Once these have left, the second move finds only stool.
    cell->Find("bunk")->SetParent(yard);
    EXPECT_EQ(TakeDiary(), "bunk.moved mat.moved ");
    cell->SetParent(yard);
    EXPECT_EQ(TakeDiary(), "stool.moved ");
}

// A world matrix is the parent's times the composed local one, to the bit, signs of zero included, as what follows
// an object (its bounds, the widgets over it) must come out the same in every build.
TEST_F(SceneTest, AWorldMatrixIsExactlyTheProductOfItsParentsAndItsOwn) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> any(-3, 3);
    // kind runs from 0 to 6 and wraps at 5, so random numbers and +0 come up twice as often as the
    // rest.
    const auto pick = [&](int kind) {
        // Zeros of both signs and round numbers as well as any.
        return std::array{any(random), 0.0f, -0.0f, 1.0f, -2.0f}[static_cast<std::size_t>(kind) % 5];
    };
    for (int trial = 0; trial < 200; ++trial) {
        const auto root = SceneObject::Create("root");
        const auto child = SceneObject::Create("child", root);
        for (const Ref<SceneObject>& object : {root, child}) {
            const auto kind = [&] { return static_cast<int>(random() % 7); };
            object->SetLocalPosition({pick(kind()), pick(kind()), pick(kind())});
            // The added half keeps the length above zero where all four picks are zeros, which
            // could not be normalized.
            object->SetLocalRotation(
                glm::normalize(Quat(pick(kind()) + 0.5f, pick(kind()), pick(kind()), pick(kind()))));
            object->SetLocalScale({pick(kind()), pick(kind()), pick(kind())});
        }
        // The position of a stale object is worked out alone, and must be the whole matrix's last column.
        const Vec3 alone = child->Position();
        // Uses the root's matrix and the child's local parts. The child's own matrix must not be
        // read before its position, or the position would no longer be worked out alone.
        const Mat4 expected =
            root->WorldMatrix() * ComposeMatrix(child->LocalPosition(), child->LocalRotation(), child->LocalScale());
        // memcmp tells +0 from -0, which == takes for equal. expected[3] is the fourth column, and
        // its first three floats are the position.
        ASSERT_EQ(std::memcmp(&expected[3], &alone, sizeof(Vec3)), 0) << "trial " << trial;
        ASSERT_EQ(std::memcmp(&expected, &child->WorldMatrix(), sizeof(Mat4)), 0) << "trial " << trial;

        // A position known alone is forgotten when the parent moves, however often it was read.
        child->SetLocalRotation(glm::normalize(child->LocalRotation() + Quat(0.1f, 0, 0.2f, 0)));
        const Vec3 turned = child->Position();
        EXPECT_EQ(std::memcmp(&turned, &alone, sizeof(Vec3)), 0) << "Turning moves no position";
        root->SetLocalPosition(root->LocalPosition() + Vec3(1, 2, 3));
        const Vec3 moved = child->Position();
        const Vec3 again = child->Position();
        ASSERT_EQ(std::memcmp(&moved, &again, sizeof(Vec3)), 0);
        EXPECT_EQ(std::memcmp(&child->WorldMatrix()[3], &moved, sizeof(Vec3)), 0) << "trial " << trial;
        EXPECT_NE(moved, alone);

        // Deeper down too, through a parent that the move makes stale.
        const auto leaf = SceneObject::Create("leaf", child);
        leaf->SetLocalPosition({any(random), any(random), any(random)});
        const Vec3 leafBefore = leaf->Position();
        root->SetLocalPosition(root->LocalPosition() - Vec3(1, 2, 3));
        const Vec3 leafAfter = leaf->Position();
        const Mat4 leafMatrix = child->WorldMatrix() * ComposeMatrix(leaf->LocalPosition(), kNoRotation, Vec3(1));
        EXPECT_EQ(std::memcmp(&leafMatrix[3], &leafAfter, sizeof(Vec3)), 0) << "trial " << trial;
        EXPECT_NE(leafBefore, leafAfter);
        root->Destroy();
    }
}

// Marking a moved object stale passes over children that have worked out nothing since they were last marked, so
// whatever was read before a move, in whatever order, every object below must follow it.
TEST_F(SceneTest, AMoveReachesEveryObjectBelowWhateverWasReadBefore) {
    const auto root = SceneObject::Create("root");
    const auto arm = SceneObject::Create("arm", root);
    const auto hand = SceneObject::Create("hand", arm);
    const auto finger = SceneObject::Create("finger", hand);
    const auto elbow = SceneObject::Create("elbow", arm);
    const std::array objects{root, arm, hand, finger, elbow};
    for (std::size_t i = 0; i < objects.size(); ++i)
        objects[i]->SetLocalPosition(Vec3(1.0f + i, 0.5f * i, -0.25f * i));
    // Multiplies the local matrices from the object up to the root and asks for no world value, so
    // nothing kept from before a move can get into it.
    const auto expected = [&](const SceneObject& object) {
        Mat4 matrix(1);
        for (const SceneObject* level = &object; level; level = level->Parent().Get())
            matrix = ComposeMatrix(level->LocalPosition(), level->LocalRotation(), level->LocalScale()) * matrix;
        return matrix;
    };
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        // Each object is read as a matrix, as a position alone, or not at all, in a random order; then one moves.
        std::array<std::size_t, objects.size()> order{0, 1, 2, 3, 4};
        std::shuffle(order.begin(), order.end(), random);
        for (const std::size_t i : order)
            if (const unsigned how = random() % 3; how == 1)
                objects[i]->WorldMatrix();
            else if (how == 2)
                objects[i]->Position();
        SceneObject& moved = *objects[random() % objects.size()];
        // Turning an object leaves its own position as it was but moves those below it, so both
        // kinds of move are tried.
        if (random() % 2)
            moved.SetLocalPosition(moved.LocalPosition() + Vec3(0.5f, -1, 0.25f));
        else
            moved.SetLocalRotation(glm::normalize(moved.LocalRotation() * AngleAxis(17, kUp)));
        for (const std::size_t i : order) {
            const Mat4 truth = expected(*objects[i]);
            // The truth is multiplied from the bottom up, and another order of multiplying can
            // round differently, so a small distance is allowed.
            ASSERT_LT(glm::distance(objects[i]->Position(), Vec3(truth[3])), 1e-4f)
                << objects[i]->Name() << " in round " << round << " after " << moved.Name() << " moved";
            // The position alone would not show that the moved object itself was turned; the
            // matrix's first column does.
            ASSERT_LT(glm::distance(objects[i]->WorldMatrix()[0], truth[0]), 1e-4f) << objects[i]->Name();
        }
    }
    root->Destroy();
}

// Under parents that stand at +0, unturned and unscaled to the bit, a point is placed as it is given, which must be
// what undoing them gives, whatever the point's zeros, infinities and NaNs, and whatever is off in the parents.
TEST_F(SceneTest, PlacingUnderUnmovedParentsIsUndoingThemToTheBit) {
    const float inf = std::numeric_limits<float>::infinity();
    // Zeros of both signs, a number too small for full precision, one near the largest float, both
    // infinities and NaN.
    const float values[] = {
        0.0f, -0.0f, 2.5f, -7.25f, 1e-42f, -3e38f, inf, -inf, std::numeric_limits<float>::quiet_NaN()};
    using Upset = void (*)(SceneObject & outer, SceneObject & inner);
    // Each case but the first puts one thing off in one parent, down to the mere sign of a zero.
    const std::pair<Upset, const char*> parents[] = {
        {[](SceneObject&, SceneObject&) {}, "unmoved"},
        {[](SceneObject& outer, SceneObject&) {
             outer.SetLocalPosition({-0.0f, 0, 0});
         },
         "at -0"},
        {[](SceneObject&, SceneObject& inner) { inner.SetLocalRotation(Quat(1, -0.0f, 0, 0)); }, "turned by -0"},
        {[](SceneObject& outer, SceneObject&) {
             outer.SetLocalScale({1, 1, -1});
         },
         "mirrored"},
        {[](SceneObject& outer, SceneObject&) {
             outer.SetLocalPosition({0, 1, 0});
         },
         "raised"},
        {[](SceneObject&, SceneObject& inner) { inner.SetLocalRotation(AngleAxis(90, kUp)); }, "turned"},
    };
    for (const auto& [upset, how] : parents) {
        const auto outer = SceneObject::Create("outer");
        const auto inner = SceneObject::Create("inner", outer);
        const auto placed = SceneObject::Create("placed", inner);
        upset(*outer, *inner);
        for (const float x : values)
            for (const float y : values) {
                const Vec3 point(x, y, -x);
                placed->SetPosition(point);
                const Vec3 undone = inner->InverseTransformPoint(point);
                // NaN is unequal to itself under ==, so the bits are compared to show that both
                // ways agree.
                ASSERT_EQ(std::memcmp(&placed->LocalPosition(), &undone, sizeof(Vec3)), 0)
                    << how << ": " << x << ' ' << y;
            }
        outer->Destroy();
    }
}

TEST_F(SceneTest, IncludesTakeParametersStylesOverridesAndChildren) {
    Assets::Provide(
        "styles/test.xml",
        R"(<Styles><Define name="TestInk" value="black"/><Style name="TestBig" size="9" words="styled"/></Styles>)");
    Assets::Provide("Board.xml", R"(<Sign size="1" words="${colour} board"><Param name="colour" default="${TestInk}"/>
        <Object name="post"><Object name="a"/><Slot/><Object name="z"/></Object></Sign>)");
    const auto root = Build(R"(<Object>
        <Include template="Board" name="plain" twin="red"/>
        <Include template="Board" name="red" colour="red" size="2"><Object name="m"/></Include>
        <Sign name="styled" style="TestBig" words="own" post=""/></Object>)");

    // Found in the order of the text: plain, red, styled. plain gives no colour and takes the
    // parameter's default, which leads through TestInk to black.
    const auto signs = root->GetComponentsInChildren<Sign>();
    EXPECT_EQ(signs[0]->Words, "black board");
    EXPECT_EQ(signs[0]->Twin, signs[1]);
    EXPECT_EQ(signs[1]->Words + ToJson(signs[1]->Size).Dump(), "red board2");
    // The Include's child goes where Slot stands, between a and z, so m is the second of post's
    // children.
    EXPECT_EQ(signs[1]->_post->Child(1).Name(), "m");
    // What is written on the element beats its style: the words are its own, and the size 9 comes
    // from TestBig.
    EXPECT_EQ(signs[2]->Words + ToJson(signs[2]->Size).Dump(), "own9");

    const Ref<Sign> clone = Instantiate(signs[0]);
    EXPECT_EQ(clone->_post->Parent(), &clone->Object()) << "A reference within is remapped";
    EXPECT_EQ(clone->Twin, signs[1]) << "A reference that leads out is kept";
}

TEST_F(SceneTest, AComponentReadAheadHasItsAuthoredFieldsAndNoObject) {
    Assets::Provide("Crossing.xml", R"(<Object>
        <Sign name="near" size="3" words="ford" post="pole"><Object name="pole"/></Sign>
        <Include template="Board" name="far" colour="grey"/><Witness name="w"/></Object>)");
    Assets::Provide("Board.xml", R"(<Sign size="1" words="${colour} board"><Param name="colour" default="red"/>
        <Object name="post"/></Sign>)");
    // The components come without objects, and the caller owns them. The included Board yields its
    // sign too, with the colour already filled in.
    const std::vector<std::unique_ptr<Sign>> signs = ReadAhead<Sign>(Template("Crossing"));
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_EQ(signs[0]->Words + ToJson(signs[0]->Size).Dump(), "ford3");
    EXPECT_EQ(signs[1]->Words, "grey board");
    EXPECT_FALSE(signs[0]->_post) << "There is nothing for a reference to find";
    EXPECT_EQ(ReadAhead<Witness>(Template("Crossing")).size(), 1u);
    EXPECT_TRUE(Scenes::Roots().empty());
    EXPECT_EQ(TakeDiary(), "") << "No hook runs";

    Assets::Provide("Crooked.xml", "<Object>\n<Sign name=\"s\" size=\"big\"/>\n</Object>");
    EXPECT_THAT(ErrorOf([] { ReadAhead<Sign>(Template("Crooked")); }),
                testing::AllOf(HasSubstr(".xml:2: "), HasSubstr("Sign.Size: expected a whole number")));
}

TEST_F(SceneTest, AMalformedTemplateNamesItsFileLineAndFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Sigh/>", "no component type \"Sigh\""},
        {R"(<Sign name="s" post="" sise="1"/>)", "\"sise\""},
        {R"(<Sign name="s" post="" size="big"/>)", "Sign.Size: expected a whole number"},
        {R"(<Sign name="s"/>)", "no object \"_post\""},
        {R"(<Include template="Nowhere"/>)", "\"Nowhere\""},
        {"<Object></Sign>", "mismatch"},
    };
    for (const auto& [line, fault] : cases) {
        const std::string error = ErrorOf([&] { Build(std::string("<Object>\n") + line + "\n</Object>"); });
        EXPECT_THAT(error, testing::AllOf(HasSubstr(".xml:2: "), HasSubstr(fault)));
    }
    // A failed build must leave no half-made objects in the scene.
    EXPECT_TRUE(Scenes::Roots().empty());
}

} // namespace
} // namespace Engine
