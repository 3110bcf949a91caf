/*
 * Keeps the pages in four stacked layers and hands each opening and closing to the controller of
 * the page's layer. Opening takes the page from UIPreloadManager, parents it under its layer and
 * runs the layer's open flow; closing runs the close flow, then looks again at what is on top. The
 * stay cursor marks the page whose time on top is being counted, and OnUpdate advances that page
 * alone. Actions waiting for the main screen run at the end of a close. Init must come first,
 * since no layer exists before it.
 */
#include "game/framework/ui/ui_manager.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "game/framework/account/account_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/app_messages.h"
#include "game/framework/mlog.h"
#include "game/framework/save/scoped_transaction.h"
#include "game/framework/save/transaction_name.h"
#include "game/framework/ui/controls/fading_tip.h"
#include "game/framework/ui/layer_controller.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_preload_manager.h"
#include "game/framework/ui/ui_utilities.h"

namespace Gaolwick {

using namespace Engine;

namespace {

/// Above the overlays.
constexpr int kNoticeSortingOrder = 5000;
/// Above the middle of the screen, clear of the hub's own remarks.
constexpr float kNoticeHeight = 320;
/// Long enough to be read twice.
constexpr float kSaveFailedSeconds = 7;

} // namespace

REGISTER_COMPONENT(UIManager);

void UIManager::Init() {
    if (!_layers.empty())
        return;
    // The order of these calls must match UILayerType, because ControllerOf uses the enum value as
    // an index into _layers, and the walks for the topmost page rely on the last layer being the
    // highest.
    InitLayer<PanelLayerController>(UILayerType::Panel, 1000);
    InitLayer<WindowLayerController>(UILayerType::Window, 2000);
    InitLayer<PopupLayerController>(UILayerType::Popup, 3000);
    InitLayer<OverlayLayerController>(UILayerType::Overlay, 4000);
    _popUpBgPool =
        Pool({.name = "PopUpBg", .singlePoolPrefab = Template("UI/PopUpBg"), .size = 1, .objectsContainer = Object()});
    InitSaveNotice();
}

// The notice gets a canvas of its own rather than a layer, so it never counts as an open page and
// does not affect which page is topmost. The guard in Init keeps the listener from being added
// twice.
void UIManager::InitSaveNotice() {
    const Ref<SceneObject> layer = SceneObject::Create("Notice Layer", Object());
    layer->AddComponent<RectTransform>()->StretchToParent();
    layer->AddComponent<Canvas>()->SetSortingOrder(kNoticeSortingOrder);
    _saveNotice = Instantiate("kit/FadingTip", layer)->GetComponent<FadingTip>();
    _saveNotice->GetComponent<RectTransform>()->SetAnchoredPosition({0, kNoticeHeight});
    Messages::OnSaveKeptChanged.AddListener(this, &UIManager::ShowSaveNotice);
}

void UIManager::ShowSaveNotice(bool isKept) {
    if (isKept)
        _saveNotice->Show(Loc::GetText("save_kept_again"));
    else
        _saveNotice->Show(Loc::GetText("save_failed"), kSaveFailedSeconds);
}

template <class Controller>
void UIManager::InitLayer(UILayerType layer, int sortingOrder) {
    const Ref<SceneObject> object = SceneObject::Create(EnumName(layer) + " Layer", Object());
    object->AddComponent<RectTransform>()->StretchToParent();
    const Ref<LayerController> controller = object->AddComponent<Controller>();
    controller->Init(sortingOrder);
    controller->OnLayerModalChange = {this, &UIManager::OnLayerModelChange};
    _layers.push_back(controller);
}

LayerController& UIManager::ControllerOf(const UIPage& page) const {
    // A negative value turns into a huge index here, so the one comparison below catches it too.
    // Before Init the list is empty and every page ends in the error.
    const auto index = static_cast<std::size_t>(page.Layer);
    if (index >= _layers.size())
        throw Error(Format("There is no layer {0} for the page {1}", EnumName(page.Layer), EnumName(page.ID())));
    return *_layers[index];
}

// Walks from the top layer down: a layer takes input only while no layer above it is modal. With a
// modal popup, Overlay and Popup stay interactable, while Window and Panel do not. A modal layer
// does not block itself.
void UIManager::OnLayerModelChange() {
    bool isReachable = true;
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        (*layer)->SetLayerInteractable(isReachable);
        isReachable = isReachable && !(*layer)->IsModal();
    }
}

UIManager::Page UIManager::OpenPage(UIPageID id, bool needAnim, bool isModal) {
    const Page page = UIPreloadManager::Instance()->GetPage(id);
    if (!page)
        return {};
    LayerController& layer = ControllerOf(*page);
    if (page->Object().Parent() != &layer.Object())
        page->Object().SetParent(layer.Object());
    layer.OpenFlow(page, needAnim, isModal);
    // A page opened under a higher layer's page is not topmost, so the cursor stays where it is.
    // Reopening the topmost page passes here as well and sets its stay time back to 0.
    if (IsThisPageTopmost(id))
        MoveStayCursorTo(page);
    return page;
}

Async<> UIManager::ClosePage(UIPageID id, bool needAnim) {
    if (const Page page = GetPage(id))
        co_await ClosePage(page, needAnim);
    else
        MLog::LogWarning("UI", Format("关闭页面失败,找不到已打开的ID为{0}的页面", EnumName(id)));
}

// The page is taken by value so that the coroutine still holds it after the wait. The steps after
// the wait do not run if the close is cancelled by a new opening.
Async<> UIManager::ClosePage(Page page, bool needAnim) {
    co_await ControllerOf(*page).CloseFlow(page, needAnim);
    if (const Page topmost = GetPageTopmost(); !topmost)
        _stayCursor = {};
    else if (topmost != _stayCursor)
        MoveStayCursorTo(topmost);
    InvokeCloseEvent();
}

void UIManager::CloseAll(const std::vector<UIPageID>& ignoreList) {
    for (const Ref<LayerController>& layer : _layers)
        layer->CloseAll(ignoreList);
    _stayCursor = {};
}

UIManager::Page UIManager::GetPage(UIPageID id) const {
    for (const Ref<LayerController>& layer : _layers) {
        for (const Page& page : layer->Stack()) {
            if (page->ID() == id)
                return page;
        }
    }
    return {};
}

// The layer decides before the order of opening: a popup wins over a panel that was opened after
// it.
UIManager::Page UIManager::GetPageTopmost() const {
    for (auto layer = _layers.rbegin(); layer != _layers.rend(); ++layer) {
        if (const Page top = (*layer)->Stack().PeekTop())
            return top;
    }
    return {};
}

bool UIManager::IsThisPageTopmost(UIPageID id) const {
    const Page topmost = GetPageTopmost();
    return topmost && topmost->ID() == id;
}

// The hub and its top bar are two pages, and either may be the upper one.
bool UIManager::IsMainScreenTopmost() const {
    return IsThisPageTopmost(UIPageID::MainPage) || IsThisPageTopmost(UIPageID::MainInfoBarPage);
}

std::vector<UIPageID> UIManager::GetAllOpenedPageIDHistory() const {
    std::vector<UIPageID> ids;
    for (const Ref<LayerController>& layer : _layers) {
        for (const Page& page : layer->Stack())
            ids.push_back(page->ID());
    }
    return ids;
}

void UIManager::OnUpdate() {
    // Unscaled time keeps the count going when the game's time scale is 0.
    if (_stayCursor)
        _stayCursor->SetStayTime(_stayCursor->StayTime() + Time::UnscaledDelta());
}

void UIManager::MoveStayCursorTo(const Page& page) {
    // The cursor is moved before the reset, because SetStayTime can run stay events, and these
    // should already find the new page there.
    if (const Page previous = std::exchange(_stayCursor, page))
        previous->SetStayTime(0);
}

float UIManager::GetPageStayTime(UIPageID id) const {
    const Page page = GetPage(id);
    return page ? page->StayTime() : 0;
}

// An event added late still counts the time already spent: with a stayTime of 30 on a page that
// has been on top for 40 seconds, it fires at the next update.
void UIManager::AddListenerPageStay(UIPageID id, const std::string& stayEventKey, float stayTime, Callback<> onStay) {
    if (!_stayEvents[id].TryAdd(stayEventKey, std::make_shared<UIPageStayEvent>(stayTime, std::move(onStay))))
        MLog::LogWarning("UI", Format("页面{0}已存在Key为{1}的页面停留事件,无法重复添加", EnumName(id), stayEventKey));
}

void UIManager::RemoveListenerPageStay(UIPageID id, const std::string& stayEventKey) {
    _stayEvents[id].Remove(stayEventKey);
}

void UIManager::AddMainPageTopEvent(Callback<> action) {
    if (IsMainScreenTopmost())
        return action();
    {
        // The scope ends the transaction before the action is queued. Only the flag is saved; the
        // action itself lives in memory.
        const ScopedTransaction transaction(ETransactionName::App);
        AccountManager::Instance()->SetIsNeedAppPop(true);
    }
    _mainScreenActions.push_back(std::move(action));
}

void UIManager::InvokeCloseEvent() {
    if (!IsMainScreenTopmost())
        return;
    // The list is emptied before the first action runs, so an action may call AddMainPageTopEvent
    // without disturbing this loop. What it queues waits for a later close.
    for (const Callback<>& action : std::exchange(_mainScreenActions, {}))
        action();
}

CanvasGroup& UIManager::RootGroup() const {
    return *Object().GetOrAddComponent<CanvasGroup>();
}

Ref<CanvasGroup> UIManager::GetPopUpBg() {
    return _popUpBgPool.GetPooledObject()->GetComponent<CanvasGroup>();
}

std::string UIManager::GetTimeString(int completeTimeSec) {
    // 3725 seconds split into 1, 2 and 5, which gives "01:02:05".
    const ClockParts time(completeTimeSec);
    return GetTimeStringSingle(time.hours) + ":" + GetTimeStringSingle(time.minutes) + ":" +
           GetTimeStringSingle(time.seconds);
}

// Pads to two digits but never cuts: 5 gives "05", 10 gives "10" and 125 stays "125".
std::string UIManager::GetTimeStringSingle(int number) {
    return (number > 9 ? "" : "0") + std::to_string(number);
}

std::string UIManager::GetCDStringRemoveZero(int completeTimeSec) {
    // The unit letters are fixed here and do not follow the chosen language. 185 seconds give "3m
    // 5s".
    return ClockParts(completeTimeSec).ShortText("h", "m", "s");
}

void UIManager::ChangeButtonInteractable(const Ref<Button>& button, bool interactable, const std::string& lightBgPath,
                                         const std::string& darkBgPath) {
    // The sprite is requested without waiting for it, so the button switches at once even if the
    // picture comes later.
    button->TargetImage()->AsyncSetSprite(interactable ? lightBgPath : darkBgPath);
    button->SetInteractable(interactable);
}

void UIManager::ChangeButtonInteractable_ShopYellow(const Ref<Button>& button, bool interactable) {
    ChangeButtonInteractable(button, interactable, "Assets/UI/Sprites/Prison/Prisoners/btn_huang_1.png",
                             "Assets/UI/Sprites/Prison/Room/btn_hui_1.png");
}

} // namespace Gaolwick
