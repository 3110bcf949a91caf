/*
 * Gives the main page's widgets shared ways to wire a button to a page, hide an object without
 * disabling it, and delay an action until a guide is over.
 */
#include "game/ui/main/widgets/main_page_widget.h"

#include "game/commerce/sdk/analytics_util.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

void MainPageWidget::OpenOnClick(const Engine::Ref<Engine::Button>& button, UIPageID page, std::string analyticsName) {
    // A static method has no widget to own the listener, so the button itself does. The name is
    // moved into the handler because it is needed at each later click.
    button->onClick.Add(button, [page, name = std::move(analyticsName)] {
        UiSounds::Click();
        UIManager::Instance()->OpenPage(page);
        if (!name.empty())
            AnalyticsUtil::OnUIButtonClick(name, true);
    });
}

void MainPageWidget::SetVisibleInPlace(Engine::SceneObject& object, bool isVisible) {
    Engine::CanvasGroup& group = *object.GetComponent<Engine::CanvasGroup>();
    group.SetAlpha(isVisible ? 1 : 0);
    // Alpha alone would leave an invisible object that still catches taps.
    group.SetBlocksRaycasts(isVisible);
}

void MainPageWidget::AfterGuide(GuideId guide, Engine::Callback<> action) {
    if (Progress::HasSeen(guide)) {
        action();
        return;
    }
    // The message reports the end of any guide, so the id is compared before the action runs.
    Messages::OnEndGuide.AddListener(this, [guide, action](GuideId ended) {
        if (ended == guide)
            action();
    });
}

} // namespace Gaolwick
