// The props of an investigation: how often a tap acts, and that an action sees its own tap counted.
#include "engine/scene/registry.h"
#include "game/features/trial/minigames/tap_props.h"
#include "support/engine_test.h"

namespace Gaolwick {
namespace {

/// Notes, for each call, how often the prop below it had been tapped by then.
class TapWitness final : public Engine::Component, public Engine::AnimationEventReceiver {
public:
    bool OnAnimationEvent(std::string_view name) override {
        if (name != "Note")
            return false;
        const auto prop = Object().GetComponentInChildren<TapObjSingleAction>();
        seen.push_back(prop ? prop->TapCount() : -1);
        return true;
    }
    std::vector<int> seen;
};
REGISTER_COMPONENT(TapWitness);

class TapPropsTest : public EngineTest {
protected:
    Engine::Ref<TapObjSingleAction> Prop(const std::string& settings) {
        root = Build("<Object name=\"Heap\"><TapWitness/><Object name=\"Bag\"><TapObjSingleAction TapAction=\"Note\" " +
                     settings + "/></Object></Object>");
        RunFrames(1);
        return root->GetComponentInChildren<TapObjSingleAction>();
    }
    /// Taps as the hunt does: only while the prop takes taps.
    static void Tap(TapObjSingleAction& prop, int times) {
        for (int tap = 0; tap < times; ++tap)
            if (prop.Interactable())
                prop.OnTap();
    }
    std::vector<int> Seen() const { return root->GetComponent<TapWitness>()->seen; }

    Engine::Ref<Engine::SceneObject> root;
};

TEST_F(TapPropsTest, AnActionSeesItsTapCountedAndRunsAsOftenAsThePropAllows) {
    struct Case {
        std::string settings;
        std::vector<int> seen;
    };
    for (const Case& c :
         {Case{"", {1, 2}}, Case{"AllowRepeatTap=\"true\"", {1, 2, 3, 4}}, Case{"DisableSelfWhenTap=\"true\"", {1}},
          Case{"DisableSelfWhenTap=\"true\" AllowRepeatTap=\"true\"", {1}}}) {
        const auto prop = Prop(c.settings);
        Tap(*prop, 4);
        EXPECT_EQ(Seen(), c.seen) << c.settings;
        root->DestroyNow();
    }
}

TEST_F(TapPropsTest, ASequenceRunsEachActionOnceAndAnUnansweredOneIsAFaultOfTheScene) {
    root = Build("<Object><TapWitness/><Object name=\"Lid\"><TapObjSequenceAction ActionList=\"Note Missing Note\"/>"
                 "<TapObjSingleAction TapAction=\"\"/></Object></Object>");
    RunFrames(1);
    auto& lid = *root->GetComponentInChildren<TapObjSequenceAction>();
    for (int tap = 0; tap < 5; ++tap)
        lid.OnTap();
    EXPECT_EQ(lid.CurrIndex(), 3);
    EXPECT_EQ(Seen(), (std::vector<int>{0, 0}));
    EXPECT_THAT(TakeErrors(), testing::HasSubstr("no operation \"Missing\""));
}

} // namespace
} // namespace Gaolwick
