// One layer of pages: their order, which of them take input, and their way through opening and closing.
//
// A page is in the stack from the start of its opening to the start of its closing, and takes input only between the
// two animations. Of two flows on one page, the later cancels the earlier. Only the UIManager uses these classes.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/tasks/async.h"
#include "game/framework/ui/ui_stack.h"

namespace Gaolwick {

/// The base behaves as a pile of pages in which a modal one blocks those below it.
class LayerController : public Engine::UiComponent {
public:
    using Page = Engine::Ref<UIPage>;

    /// Called whenever the modal flag is set, even to the value that it had.
    Engine::Callback<> OnLayerModalChange;

    /// `layerBase` is the sorting order of the layer's canvas.
    void Init(int layerBase);

    /// Runs up to the start of the animation, and finishes on its own. A page that is open comes to the top again.
    void OpenFlow(Page page, bool needAnim, bool isModal);
    /// Ends when the page is hidden, and at once for a page that is not open.
    Engine::Async<> CloseFlow(Page page, bool needAnim);
    void CloseAll(const std::vector<UIPageID>& ignoreList, bool needAnim = false);

    const UIStack& Stack() const { return _stack; }
    bool IsModal() const { return _isModal; }
    void SetLayerInteractable(bool isInteractable);

protected:
    /// Prepares the layer for a page that is about to be pushed.
    virtual void MakeRoomFor(UIPage& page, bool isModal);
    /// Has the top page drawn over the others.
    virtual void Arrange();
    /// Hands input back after the top page has left.
    virtual void OnTopClosed();

    void SetLayerModal(bool isModal);
    void BlockAllPages();
    void GiveEachPageItsOwnOrder();

private:
    Engine::Async<> FinishOpening(Page page, bool needAnim);
    Engine::Async<> WaitForAnim(Page page);
    void HandleAnimClash(const Page& page);

    UIStack _stack;
    Engine::OrderedMap<Page, Engine::TaskHandle> _animatingPages;
    int _layerBase = 0;
    bool _isModal = false;
};

class PanelLayerController : public LayerController {
    void Arrange() override { GiveEachPageItsOwnOrder(); }
};

/// Holds one page at most.
class WindowLayerController : public LayerController {
    void MakeRoomFor(UIPage& page, bool isModal) override;
    void Arrange() override { GiveEachPageItsOwnOrder(); }
};

/// Modal while it holds a page; only its top page takes input.
class PopupLayerController : public LayerController {
    void MakeRoomFor(UIPage& page, bool isModal) override;
    void OnTopClosed() override;
};

class OverlayLayerController : public LayerController {};

} // namespace Gaolwick
