/*
 * Holds what pages share: their identity, the count of time on top with its stay events, and the
 * wiring of buttons. UIManager owns the events and drives the count through SetStayTime, while
 * closing goes back through UIManager.
 */
#include "game/framework/ui/ui_page.h"

#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/framework/ui/page_anim_controller.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_sounds.h"

namespace Gaolwick {

using namespace Engine;

namespace {
// In seconds. A stay event set for longer than this never comes due.
constexpr float kMaxStayTime = 36000;
} // namespace

REGISTER_COMPONENT(UIPage);

// Both are defined here because the header only declares IPageAnimController, and the unique_ptr
// needs the whole type to delete it.
UIPage::UIPage() = default;
UIPage::~UIPage() = default;

void UIPage::InitPage(UIPageID id) {
    _id = id;
    _animController = MakeAnimController(*this);
}

CanvasGroup& UIPage::Group() const {
    return *Object().GetOrAddComponent<CanvasGroup>();
}

void UIPage::Close(bool needAnim) {
    UIManager::Instance()->ClosePage(this, needAnim);
}

void UIPage::SetStayTime(float seconds) {
    _stayTime = std::min(seconds, kMaxStayTime);

    // An event may add or remove events, so the due ones are collected first.
    std::vector<std::shared_ptr<UIPageStayEvent>> due;
    // The shared pointers in the list keep an event alive even if an earlier callback removes it.
    for (const auto& [key, event] : UIManager::Instance()->StayEventsOf(_id)) {
        if (!event->Fired && event->StayTime <= _stayTime)
            due.push_back(event);
    }
    for (const auto& event : due) {
        // Marked first, because closing the page from the event sets the stay time again.
        if (!std::exchange(event->Fired, true))
            event->OnStay();
    }
}

// The page object outlives its closing, so without this an event would fire in one opening only.
// Setting the stay time to 0 does not rearm it.
void UIPage::RearmStayEvents() {
    for (const auto& [key, event] : UIManager::Instance()->StayEventsOf(_id))
        event->Fired = false;
}

// Handlers add up: wiring the same button twice runs both.
void UIPage::AddClickHandler(const Ref<Button>& button, Callback<> handler) {
    button->onClick.Add(&UiSounds::Click);
    button->onClick.Add(std::move(handler));
}

void UIPage::CloseOnClick(const Ref<Button>& button) {
    button->onClick.Add(this, [this] {
        UiSounds::Close();
        Close();
    });
}

} // namespace Gaolwick
