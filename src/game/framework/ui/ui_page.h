// Base of every screen. A page is cloned once, on its first opening, and is only hidden when it closes.
// docs/pages.md shows how to add one.
#pragma once

#include "engine/motion/animation_sequence.h"
#include "engine/ui/rect_transform.h"

#include <memory>

namespace Engine {
class Button;
} // namespace Engine

namespace Gaolwick {

class IPageAnimController;
/// Named in ui_page_id.h.
enum class UIPageID : int;

/// From the bottom up. A window closes the window before it; a popup blocks everything below it.
DESCRIBED_ENUM(UILayerType, Panel, Window, Popup, Overlay);

/// What plays a page's opening and closing: an animator, the sequence on the page's root (backward to close), or two
/// separate sequences. A page that lacks it opens and closes at once.
DESCRIBED_ENUM(UIAnimControllType, Animator, AnimSequencer, AnimSequencerSeparate);

class UIPage : public Engine::UiComponent {
public:
    UILayerType Layer = UILayerType::Panel;
    UIAnimControllType AnimType = UIAnimControllType::AnimSequencer;
    Engine::MaybeRef<Engine::AnimationSequence> InSequence;
    Engine::MaybeRef<Engine::AnimationSequence> OutSequence;

    UIPage();
    ~UIPage() override;

    UIPageID ID() const { return _id; }
    /// The group on the page's root.
    Engine::CanvasGroup& Group() const;
    /// Whether it blocks the pages below it. Only panels and overlays record this.
    bool IsModal() const { return _isModal; }

    /// Real seconds since it last came to the top, up to ten hours.
    float StayTime() const { return _stayTime; }
    /// Also fires the stay events that are due.
    void SetStayTime(float seconds);

    /// Closes this page through the UIManager.
    void Close(bool needAnim = true);

    // The hooks. An override need not call its base. What one throws is logged.

    /// Once, after the create hooks: the place to wire buttons.
    virtual void OnLoad() {}
    /// At each opening, active and before the animation: the place to refresh what is shown.
    virtual void OnOpenBefore() {}
    /// The animation has ended and the page takes input. Skipped if the page is closed before that.
    virtual void OnOpenAfter() {}
    /// The page no longer counts as open, and its closing animation is about to play.
    virtual void OnCloseBefore() {}
    /// The page is inactive. Skipped if it is opened again before that.
    virtual void OnCloseAfter() {}

protected:
    /// Makes the button play the click sound and then call `action`, a method of this page or a lambda.
    template <class Page, class Action>
    void OnClick(const Engine::Ref<Engine::Button>& button, Page* page, Action action) {
        AddClickHandler(button, Engine::Callback<>(page, std::move(action)));
    }
    /// Makes the button play the closing sound and close this page.
    void CloseOnClick(const Engine::Ref<Engine::Button>& button);

private:
    friend class LayerController;
    friend class UIPreloadManager;

    void InitPage(UIPageID id);
    void RearmStayEvents();
    void AddClickHandler(const Engine::Ref<Engine::Button>& button, Engine::Callback<> handler);

    UIPageID _id{};
    bool _isModal = false;
    float _stayTime = 0;
    std::unique_ptr<IPageAnimController> _animController;

    FIELDS(Layer, AnimType, InSequence, OutSequence)
};

} // namespace Gaolwick
