/*
 * Loads page templates ahead of use, heaviest weight first, and builds and keeps the instance of a
 * page when it is first asked for. High-priority templates load inside a routine that the caller
 * runs; the others are marked Queued and handed to a background routine. The paths meet in
 * `_templates`: GetPage sets an entry to Done, and the background routine then passes over it.
 * Standard exceptions from loading or building a page end in the log, not at the caller.
 */
#include "game/framework/ui/ui_preload_manager.h"

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/input/screen.h"
#include "engine/ui/canvas.h"
#include "game/framework/config_asset_reader.h"
#include "game/framework/mlog.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

using namespace Engine;

DEFINE_CONFIG_ASSET(UIPriorityConfig);

namespace {

std::vector<UIPageID> HeaviestFirst(const OrderedMap<UIPageID, int>& weights) {
    std::vector<UIPageID> ids;
    for (const auto& [id, weight] : weights)
        ids.push_back(id);
    // Equal weights keep the order of the map: A=1, B=5, C=5 gives B, C, A.
    std::ranges::stable_sort(ids, std::greater(), [&](UIPageID id) { return weights.At(id); });
    return ids;
}

void LogLoadFailure(UIPageID id, const std::exception& error) {
    Log::Error(
        Format("LightWeight UIManager 加载UI资源失败: 失败资源ID {0}，错误信息 {1}", EnumName(id), error.what()));
}

} // namespace

void UIPreloadManager::OnCreate() {
    // A fresh page waits here until it is put on its layer. A nested canvas shows nothing by itself.
    Object().GetOrAddComponent<RectTransform>()->SetSize(Screen::kDesignSize);
    Object().GetOrAddComponent<Canvas>();
}

Routine UIPreloadManager::PreloadPageHighPriority() {
    for (const UIPageID id : HeaviestFirst(UIPriorityConfig::Instance().HighPriorityPage)) {
        if (!TemplateOf(id).Exists())
            continue;
        Log("[UI预载 高优先级] ID为 {0} 的页面开始预载", id);
        co_await NextFrame();
        LoadTemplate(id);
        Log("[UI预载 高优先级] ID为 {0} 的页面预载完毕", id);
    }
}

void UIPreloadManager::PreloadPageLowPriority() {
    std::vector<UIPageID> ids = HeaviestFirst(UIPriorityConfig::Instance().LowPriorityPage);
    // Unlisted pages follow in enum order. High-priority pages are appended here too, but those
    // already Done match neither branch below.
    for (const UIPageID id : EnumValues<UIPageID>()) {
        if (std::ranges::find(ids, id) == ids.end())
            ids.push_back(id);
    }
    std::vector<UIPageID> queue;
    for (const UIPageID id : ids) {
        // `ids` holds no page twice, so Queued here comes from an earlier call whose routine has
        // not reached the page yet.
        if (_templates[id] == Load::Queued) {
            Log("尝试开始ID为{0}页面的加载失败,已有相同ID页面正在加载中或页面已加载完毕", id);
        } else if (_templates[id] == Load::NotStarted && TemplateOf(id).Exists()) {
            Log("[UI预载] 开始ID为{0}的页面加载", id);
            _templates[id] = Load::Queued;
            queue.push_back(id);
        }
    }
    Start(LoadInBackground(std::move(queue)));
}

Routine UIPreloadManager::LoadInBackground(std::vector<UIPageID> ids) {
    for (const UIPageID id : ids) {
        co_await NextFrame();
        // GetPage may have taken this page over while the routine waited for its turn.
        if (_templates[id] != Load::Queued)
            continue;
        LoadTemplate(id);
        Log("[UI预载] ID为{0}的页面加载完成", id);
    }
}

void UIPreloadManager::LoadTemplate(UIPageID id) {
    // Set before the attempt, so a template that fails to load is not queued again.
    _templates[id] = Load::Done;
    try {
        TemplateOf(id).Preload();
    } catch (const std::exception& error) {
        LogLoadFailure(id, error);
    }
}

Ref<UIPage> UIPreloadManager::GetPage(UIPageID id) {
    if (const Ref<UIPage> page = _pages.GetOr(id))
        return page;
    // The exchange claims the template and tells in one step whether the background routine still
    // had it in its queue.
    if (std::exchange(_templates[id], Load::Done) == Load::Queued)
        Log("ID为{0}页面的预载已经开始并且未加载完成,取消预载任务,转为同步加载页面", id);
    // A failed page is stored as an empty reference, so the next call tries again.
    return _pages[id] = MakePage(id);
}

Ref<UIPage> UIPreloadManager::MakePage(UIPageID id) {
    // Declared outside the try block so that the handler can destroy a half-built page. A page
    // whose InitPage or OnLoad throws is destroyed as well and does not reach `_pages`.
    Ref<SceneObject> clone;
    try {
        clone = Instantiate(TemplateOf(id), Object(), Activation::Active);
        const Ref<UIPage> page = clone->GetComponent<UIPage>();
        if (!page)
            throw Error(
                Format("加载出的ID为{0}的页面预制上找不到UIPage类脚本,请见检查UI资源配置是否正确", EnumName(id)));
        page->InitPage(id);
        page->OnLoad();
        return page;
    } catch (const std::exception& error) {
        LogLoadFailure(id, error);
        if (clone)
            clone->DestroyNow();
        return {};
    }
}

void UIPreloadManager::Log(std::string_view pattern, UIPageID id) const {
    if (DebugLogEnable)
        MLog::Log("UI", Format(pattern, EnumName(id)));
}

} // namespace Gaolwick
