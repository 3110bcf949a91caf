/*
 * Builds the shared interface templates on a screen canvas and inspects the result as a player
 * would meet it: visible texts, pressable controls, press points and draw calls. Show runs a frame
 * after building, so the tests read a screen that has been laid out. The last test checks the
 * icons of the properties instead.
 */
#include "engine/assets/assets.h"
#include "engine/motion/animation_sequence.h"
#include "engine/render/rendering.h"
#include "engine/ui/inspect.h"
#include "game/framework/assets/ui_config.h"
#include "support/engine_test.h"

#include <set>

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
    // Without this check an empty listing would let the loop pass without testing anything.
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Destroys each screen at once, so that the templates do not pile up on one another.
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

    // The four are the title, the row's text, the button's text and its cost.
    EXPECT_EQ(Inspect::VisibleTexts().size(), 4u);
    EXPECT_TRUE(Inspect::OverflowingTexts().empty());
    std::vector<std::string> controls;
    for (const Inspect::SeenControl& control : Inspect::PressableControls()) {
        controls.push_back(control.object->Name());
    }
    EXPECT_THAT(controls, testing::IsSupersetOf({"closeBtn", "buyBtn"}));
    EXPECT_LE(Rendering::Get().BuildFrame().Stats().drawCalls, 3);
}

TEST_F(UiKitTest, PagesOpenWithoutMovingTheirButtons) {
    for (const std::string page : {"kit/Window", "kit/Sheet"}) {
        const Ref<SceneObject> screen = Show("<Include template='" + page + "' text='Kitchen'/>");
        const auto titleCorner = [] { return Inspect::VisibleTexts().at(0).screenRect.min; };
        const Vec2 atRest = titleCorner();
        const SceneObject& button = *screen->FindDescendant("CloseButton");
        const std::optional<Vec2> buttonAtRest = Inspect::PressPoint(button);
        ASSERT_TRUE(buttonAtRest) << page;

        // Plays the opening again from a settled screen, so that positions during the motion can
        // be compared with those at rest.
        screen->Children().at(0)->GetComponent<AnimationSequence>()->Play();
        RunFrames(4);
        EXPECT_GT(glm::distance(titleCorner(), atRest), 1) << page;
        // The title has moved by more than 1 while the button's press point is unchanged, so a tap
        // aimed at the resting position still hits during the opening.
        EXPECT_EQ(Inspect::PressPoint(button), buttonAtRest) << page;
        RunSeconds(0.3);
        EXPECT_LT(glm::distance(titleCorner(), atRest), 0.01f) << page;
        // The title is read as the first visible text, which would still be this page's if it
        // stayed.
        screen->DestroyNow();
    }
}

TEST_F(UiKitTest, EveryPropertyHasAPictureOfItsOwn) {
    std::set<std::string> pictures;
    for (const Gaolwick::PropertyIcon property : EnumValues<Gaolwick::PropertyIcon>()) {
        const std::string& address = Gaolwick::UIConfig::Instance().GetPropertyIconInfo(property).IconUrl1;
        // Compares the address of the loaded sprite and not the configured text, so two spellings
        // that lead to the same picture also count as a duplicate.
        EXPECT_TRUE(pictures.insert(Sprite::Load(address).Address()).second) << address;
    }
    EXPECT_TRUE(Sprite::Exists(Gaolwick::UIConfig::expIconPath));
}

} // namespace
} // namespace Engine
