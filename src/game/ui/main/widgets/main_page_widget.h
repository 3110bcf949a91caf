// Base of the main page's parts. Each is a component of the page's root, so it lives and listens for the whole run even
// while its own controls are hidden. The page calls the hooks in the order of its template.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/ui.h"
#include "game/framework/save/guide_id.h"
#include "game/ui/main/hub_helpers.h"

namespace Gaolwick {

/// Named in ui_page_id.h.
enum class UIPageID : int;

class MainPageWidget : public Engine::Component {
public:
    /// Makes the button click, open the page and, if it has a name for that, report the tap.
    static void OpenOnClick(const Engine::Ref<Engine::Button>& button, UIPageID page, std::string analyticsName = {});

    /// Once, when the page is made.
    virtual void SetUp() = 0;
    /// Before and after each opening's animation.
    virtual void OnPageOpening() {}
    virtual void OnPageOpened() {}
    /// In each frame in which the page is shown over a running prison.
    virtual void OnPageFrame() {}

protected:
    using Part = Engine::Ref<Engine::SceneObject>;
    using Control = Engine::Ref<Engine::Button>;
    using Label = Engine::Ref<Engine::Text>;
    using Picture = Engine::Ref<Engine::Image>;
    using Animation = Engine::Ref<Engine::AnimationSequence>;

    /// Shows or hides an object through its canvas group, so that it keeps its place in a layout.
    static void SetVisibleInPlace(Engine::SceneObject& object, bool isVisible);
    /// Calls `action` now if the guide is completed, and otherwise when it ends.
    void AfterGuide(GuideId guide, Engine::Callback<> action);
};

} // namespace Gaolwick
