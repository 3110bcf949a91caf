// Opens, closes and finds pages. It sits on the main scene's root canvas.
//
//     if (const auto page = UIManager::Instance()->OpenPage<RoomBuildPage>(UIPageID::RoomBuildPage))
//         page->SetRoom(room);
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/tasks/async.h"
#include "game/framework/pools/pool.h"
#include "game/framework/singleton.h"
#include "game/framework/ui/ui_page.h"

namespace Gaolwick {

class FadingTip;
class LayerController;

/// Something to do once a page has been on top for a while. It fires at most once for each opening.
struct UIPageStayEvent {
    float StayTime = 0;
    Engine::Callback<> OnStay;
    bool Fired = false;
};

class UIManager : public Singleton<UIManager> {
public:
    using Page = Engine::Ref<UIPage>;
    using StayEvents = Engine::OrderedMap<std::string, std::shared_ptr<UIPageStayEvent>>;

    /// Builds the layers. Call it before any page is opened; a second call does nothing.
    void Init();

    /// Opens the page, or brings an open one to the top of its layer and opens it again. A page that cannot be made is
    /// logged; the result is then empty and nothing has changed.
    Page OpenPage(UIPageID id, bool needAnim = true, bool isModal = false);
    template <class T>
    Engine::Ref<T> OpenPage(UIPageID id, bool needAnim = true, bool isModal = false) {
        return OpenPage(id, needAnim, isModal).template As<T>();
    }

    /// The result may be discarded. It ends when the page is hidden, and is cancelled if it opens again first.
    Engine::Async<> ClosePage(Page page, bool needAnim = true);
    /// Warns when no such page is open.
    Engine::Async<> ClosePage(UIPageID id, bool needAnim = true);
    /// Closes every other page at once.
    void CloseAll(const std::vector<UIPageID>& ignoreList = {});

    // A page counts as open from the start of its opening to the start of its closing.

    /// Empty unless the page is open.
    Page GetPage(UIPageID id) const;
    template <class T>
    Engine::Ref<T> GetPage(UIPageID id) const {
        return GetPage(id).template As<T>();
    }
    bool IsPageOpen(UIPageID id) const { return static_cast<bool>(GetPage(id)); }
    Page GetPageTopmost() const;
    bool IsThisPageTopmost(UIPageID id) const;
    /// Whether nothing covers the hub and its top bar.
    bool IsMainScreenTopmost() const;
    /// From the bottom to the top.
    std::vector<UIPageID> GetAllOpenedPageIDHistory() const;

    /// Real seconds since the page came to the top; 0 if it is covered or closed.
    float GetPageStayTime(UIPageID id) const;
    /// A key that the page already has is refused with a warning.
    void AddListenerPageStay(UIPageID id, const std::string& stayEventKey, float stayTime, Engine::Callback<> onStay);
    void RemoveListenerPageStay(UIPageID id, const std::string& stayEventKey);
    const StayEvents& StayEventsOf(UIPageID id) { return _stayEvents[id]; }

    /// Runs the action now if the main screen is on top. Otherwise it runs when a closing page uncovers that, and
    /// the save remembers that a prompt is owed.
    void AddMainPageTopEvent(Engine::Callback<> action);

    /// The root canvas's group. The world takes taps only while it blocks raycasts.
    Engine::CanvasGroup& RootGroup() const;
    void ShowHideRoot(bool isShow) { Object().SetActive(isShow); }
    /// While the block is on, no page is touched. It is one switch, not a count.
    void SetRootBlockActive(bool isActive) { RootTransparentBlock->SetActive(isActive); }
    bool IsRootBlockActive() const { return RootTransparentBlock->IsActiveSelf(); }
    /// An active dimming background with a canvas of its own. Deactivate it to give it back.
    Engine::Ref<Engine::CanvasGroup> GetPopUpBg();

    /// "01:02:05".
    static std::string GetTimeString(int completeTimeSec);
    /// "05".
    static std::string GetTimeStringSingle(int number);
    /// "45s", "3m 5s", "1h 2m". UiUtilities has the translated form.
    static std::string GetCDStringRemoveZero(int completeTimeSec);

    /// Switches a button, and gives it the matching one of two backgrounds.
    static void ChangeButtonInteractable(const Engine::Ref<Engine::Button>& button, bool interactable,
                                         const std::string& lightBgPath, const std::string& darkBgPath);
    static void ChangeButtonInteractable_ShopYellow(const Engine::Ref<Engine::Button>& button, bool interactable);

    void OnUpdate() override;

private:
    template <class Controller>
    void InitLayer(UILayerType layer, int sortingOrder);
    LayerController& ControllerOf(const UIPage& page) const;
    void OnLayerModelChange();
    void MoveStayCursorTo(const Page& page);
    void InvokeCloseEvent();
    void InitSaveNotice();
    void ShowSaveNotice(bool isKept);

    Engine::Ref<Engine::SceneObject> RootTransparentBlock;
    std::vector<Engine::Ref<LayerController>> _layers;
    Page _stayCursor;
    Engine::OrderedMap<UIPageID, StayEvents> _stayEvents;
    std::vector<Engine::Callback<>> _mainScreenActions;
    Pool _popUpBgPool;
    /// Above every page, since a save can fail under any of them.
    Engine::Ref<FadingTip> _saveNotice;

    FIELDS(RootTransparentBlock)
};

} // namespace Gaolwick
