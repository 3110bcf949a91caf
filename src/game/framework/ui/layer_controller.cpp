/*
 * Takes pages through opening and closing around one stack. Opening stacks the page, blocks
 * touches, plays the animation and then gives the page input; closing unstacks it first and hides
 * its object last. Both wait in WaitForAnim(), which notes the wait in _animatingPages, where
 * HandleAnimClash() finds it when a newer flow starts on the same page. The subclasses change only
 * how room is made, how pages are ordered and who gets input back.
 */
#include "game/framework/ui/layer_controller.h"

#include "engine/ui/canvas.h"
#include "game/framework/ui/page_anim_controller.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;

namespace {

void BlockTouches(bool isBlocked) {
    UIManager::Instance()->SetRootBlockActive(isBlocked);
}

/// A hook that fails must not leave the page half open, or the screen blocked.
void RunPageHook(UIPage& page, void (UIPage::*hook)()) {
    Guarded(EnumName(page.ID()), [&] { (page.*hook)(); });
}

} // namespace

void LayerController::Init(int layerBase) {
    _layerBase = layerBase;
    Object().GetOrAddComponent<Canvas>()->SetSortingOrder(layerBase);
    SetLayerInteractable(true);
}

void LayerController::SetLayerInteractable(bool isInteractable) {
    Object().GetOrAddComponent<CanvasGroup>()->SetInteractable(isInteractable);
}

void LayerController::SetLayerModal(bool isModal) {
    _isModal = isModal;
    OnLayerModalChange();
}

void LayerController::OpenFlow(Page page, bool needAnim, bool isModal) {
    // Taken out before it is pushed, so that an open page moves to the top instead of standing in
    // the stack twice. It also keeps a window layer's MakeRoomFor() from closing the very page
    // that is opening.
    _stack.Remove(page);
    HandleAnimClash(page);
    MakeRoomFor(*page, isModal);
    _stack.Push(page);
    Arrange();

    page->Group().SetInteractable(false);
    page->Object().SetActive(true);
    page->RearmStayEvents();
    RunPageHook(*page, &UIPage::OnOpenBefore);
    if (!_stack.Contains(page))
        return; // It has closed itself.
    BlockTouches(true);
    FinishOpening(page, needAnim);
}

Async<> LayerController::FinishOpening(Page page, bool needAnim) {
    if (IPageAnimController* anim = page->_animController.get()) {
        // Even an opening without animation has to undo what the last closing did to the page's looks.
        anim->PlayOpen();
        if (!needAnim)
            anim->Complete();
        co_await WaitForAnim(page);
    }
    page->Group().SetInteractable(true);
    BlockTouches(false);
    RunPageHook(*page, &UIPage::OnOpenAfter);
}

Async<> LayerController::CloseFlow(Page page, bool needAnim) {
    if (!_stack.Contains(page))
        co_return;
    HandleAnimClash(page);
    const bool wasTop = _stack.IsTop(page);
    _stack.Remove(page);
    // The remaining pages get their input back before the closing animation plays, not after it.
    if (wasTop)
        OnTopClosed();

    page->Group().SetInteractable(false);
    RunPageHook(*page, &UIPage::OnCloseBefore);
    if (_stack.Contains(page))
        throw Cancelled(); // It has opened itself again.
    if (needAnim && page->_animController) {
        page->_animController->PlayClose();
        co_await WaitForAnim(page);
    }
    page->Object().SetActive(false);
    BlockTouches(false);
    RunPageHook(*page, &UIPage::OnCloseAfter);
}

void LayerController::CloseAll(const std::vector<UIPageID>& ignoreList, bool needAnim) {
    // Walks a copy, because CloseFlow() removes pages from _stack during the loop.
    for (const UIStack pages = _stack; const Page& page : pages) {
        if (std::ranges::find(ignoreList, page->ID()) == ignoreList.end())
            CloseFlow(page, needAnim);
    }
}

Async<> LayerController::WaitForAnim(Page page) {
    // The wait is a task of its own so that its handle can be stored and stopped from another
    // flow. It also ends when the page is destroyed.
    const auto waitUntilStill = [](Page animated) -> Async<> {
        co_await Until([&animated] { return !animated || !animated->_animController->IsPlaying(); });
    };
    const Async<> animation = waitUntilStill(page);
    _animatingPages[page] = animation;
    co_await animation;
    _animatingPages.Remove(page);
}

void LayerController::HandleAnimClash(const Page& page) {
    // The handle is fetched before Remove() drops the entry. Remove() then tells whether an
    // animation was under way at all.
    const TaskHandle animation = _animatingPages.GetOr(page);
    if (!_animatingPages.Remove(page))
        return;
    page->_animController->Cancel();
    animation.Stop();
    // The interrupted flow no longer gets to its own unblocking, so it is done here.
    BlockTouches(false);
}

void LayerController::BlockAllPages() {
    for (const Page& page : _stack)
        page->Group().SetInteractable(false);
}

void LayerController::GiveEachPageItsOwnOrder() {
    int order = _layerBase;
    // Counting up before use keeps each page above the layer's own canvas: with a base of 100,
    // three pages get 101, 102 and 103 from the bottom up.
    for (const Page& page : _stack)
        page->Object().GetOrAddComponent<Canvas>()->SetSortingOrder(++order);
}

void LayerController::MakeRoomFor(UIPage& page, bool isModal) {
    page._isModal = isModal;
    SetLayerModal(isModal);
    if (isModal)
        BlockAllPages();
}

void LayerController::Arrange() {
    _stack.PeekTop()->Object().SetAsLastSibling();
}

void LayerController::OnTopClosed() {
    const Page top = _stack.PeekTop();
    SetLayerModal(top && top->IsModal());
    bool isReachable = true;
    // Goes from the top down, and the first modal page is the last to get input. With a plain
    // page, a modal one and another plain one from bottom to top, the upper two take input and the
    // lowest does not.
    for (auto page = _stack.end(); page != _stack.begin();) {
        --page;
        (*page)->Group().SetInteractable(isReachable);
        isReachable = isReachable && !(*page)->IsModal();
    }
}

void WindowLayerController::MakeRoomFor(UIPage&, bool isModal) {
    if (const Page current = Stack().PeekTop())
        CloseFlow(current, true);
    // Has to follow CloseFlow(), whose OnTopClosed() sets the flag from what is left in the stack.
    SetLayerModal(isModal);
}

void PopupLayerController::MakeRoomFor(UIPage&, bool) {
    BlockAllPages();
    SetLayerModal(true);
}

void PopupLayerController::OnTopClosed() {
    BlockAllPages();
    if (const Page top = Stack().PeekTop())
        top->Group().SetInteractable(true);
    SetLayerModal(Stack().Count() > 0);
}

} // namespace Gaolwick
