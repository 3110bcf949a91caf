/*
 * Builds screens from the kit's templates and checks what stands on them once frames have run. One
 * test shows each template alone with nothing set but its path; the other nests several in a
 * window and inspects its texts, controls and draw calls.
 */
#include "engine/assets/assets.h"
#include "engine/render/rendering.h"
#include "engine/ui/inspect.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

class UiKitTest : public EngineTest {
protected:
    Ref<SceneObject> Show(const std::string& xml) {
        const Ref<SceneObject> screen = Build(R"(<Canvas name="Screen" mode="screen">)" + xml + "</Canvas>");
        RunFrames();
        return screen;
    }
};

TEST_F(UiKitTest, EveryTemplateStandsWithItsDefaults) {
    const std::vector<std::string> paths = Assets::List("kit", ".xml");
    // With no templates found, the loop below would pass without checking anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Each screen is destroyed before the next is built, so templates don't pile up.
        EXPECT_EQ(ErrorOf([&] { Show("<Include template='" + path + "'/>")->DestroyNow(); }), "");
    }
}

TEST_F(UiKitTest, AWindowFitsItsTextsTakesTouchesAndIsAFewDrawCalls) {
    Show(R"(
        <Include template="kit/Window" text="The Imperial Prison's Ledger" closeName="closeBtn">
          <Include template="kit/ScrollList" margin="0 0 0 116">
            <Include template="kit/ListRow" icon="items/bed" text="草席床"/>
          </Include>
          <Include template="kit/CostButton" name="buyBtn" text="Upgrade" cost="12.48K" anchor="bottom"/>
        </Include>)");

    // The title, "草席床", "Upgrade" and "12.48K".
    EXPECT_EQ(Inspect::VisibleTexts().size(), 4u);
    EXPECT_TRUE(Inspect::OverflowingTexts().empty());
    std::vector<std::string> controls;
    for (const Inspect::SeenControl& control : Inspect::PressableControls()) {
        controls.push_back(control.object->Name());
    }
    // Other pressable controls may be present, in any order.
    EXPECT_THAT(controls, testing::IsSupersetOf({"closeBtn", "buyBtn"}));
    EXPECT_LE(Rendering::Get().BuildFrame().Stats().drawCalls, 3);
}

} // namespace
} // namespace Engine
