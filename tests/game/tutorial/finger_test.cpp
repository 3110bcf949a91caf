// The guide's finger points at a control without hiding what the control says.
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "game/game_test.h"
#include "game/tutorial/tutorial_canvas.h"
#include "game/tutorial/tutorial_manager.h"

namespace Gaolwick {
namespace {

using Engine::Rect;
using Engine::Vec2;

class GuidedFingers : public GameTest {
protected:
    GuidedFingers() : GameTest({.tutorial = true}) {}

    /// Checks each finger shown from above or below against the labels of its control; gives how many it checked.
    static int LookAtFingers() {
        const Engine::Ref<TutorialInputManager> input = TutorialInputManager::Instance();
        if (!input || !input->Object().IsActiveInHierarchy())
            return 0;
        int looked = 0;
        for (const Engine::Ref<TutorialButton>& button : input->Buttons()) {
            if (!button || !button->Object().IsActiveInHierarchy() || !button->Target)
                continue;
            for (const char* side : {"FingerUi_Root/Up", "FingerUi_Root/Down"}) {
                const Engine::Ref<Engine::SceneObject> finger = button->Object().Find(side);
                if (!finger || !finger->IsActiveInHierarchy())
                    continue;
                const Rect hand = finger->Find("Hand")->GetComponent<Engine::RectTransform>()->ScreenRect();
                for (const Engine::Ref<Engine::Text>& label : button->Target->GetComponentsInChildren<Engine::Text>()) {
                    if (label->GetText().empty())
                        continue;
                    // The middle of the label, where its words are, whatever room its rectangle leaves around them.
                    const Rect all = label->Object().GetComponent<Engine::RectTransform>()->ScreenRect();
                    const Vec2 quarter = all.Size() / 4.0f;
                    const Rect words{all.min + quarter, all.max - quarter};
                    EXPECT_TRUE(hand.Intersection(words).IsEmpty())
                        << "The finger on " << button->Target->Name() << " hides \"" << label->GetText() << "\"";
                    ++looked;
                }
            }
        }
        return looked;
    }
};

// Through the opening, which points at controls in the top bar, on the hub and on pages, from above and from below.
TEST_F(GuidedFingers, AFingerFromAboveOrBelowLeavesTheWordsOfItsControlInSight) {
    for (int touch = 0; !TutorialManager::IsGuideRunning(GuideId::Simulation); ++touch) {
        ASSERT_LT(touch, 100) << "The opening never began";
        game.FollowGuides(1);
    }
    int looked = 0;
    for (int touch = 0; TutorialManager::IsGuideRunning(GuideId::Simulation); ++touch) {
        ASSERT_LT(touch, 600) << "The opening never ended";
        // Until the guide asks for the touch, and its finger has come.
        for (int frame = 0; frame < 600 && !game.GuideTouch(); ++frame)
            game.Frame();
        game.Wait(0.3);
        looked += LookAtFingers();
        game.FollowGuides(1);
    }
    EXPECT_GE(looked, 3) << "The opening pointed at fewer labels than it does";
}

} // namespace
} // namespace Gaolwick
