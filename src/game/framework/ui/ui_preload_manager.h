// Parses page templates ahead of need, and makes the one instance of each page.
//
// Pages of features that are not built have no template. Preloading passes over them; only opening one is an error.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/scene/template.h"
#include "engine/tasks/routine.h"
#include "game/framework/config_asset.h"
#include "game/framework/singleton.h"
#include "game/framework/ui/ui_page.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick {

/// Which pages are loaded first. Larger weights go first; pages that are not listed come last.
struct UIPriorityConfig : ScriptableObjectSingleton<UIPriorityConfig> {
    std::string Hint = "没有配置的页面默认为低优先级页面，且权重取最低";
    Engine::OrderedMap<UIPageID, int> HighPriorityPage; ///< Behind the loading screen.
    Engine::OrderedMap<UIPageID, int> LowPriorityPage;  ///< While the game runs.

    FIELDS(Hint, HighPriorityPage, LowPriorityPage)
};

class UIPreloadManager : public Singleton<UIPreloadManager> {
public:
    /// Writes the progress of loading to the debug log.
    bool DebugLogEnable = false;

    static Engine::Template TemplateOf(UIPageID id) { return Engine::Template("UI_" + Engine::EnumName(id)); }

    /// Loads the high-priority templates, one in each frame.
    Engine::Routine PreloadPageHighPriority();
    /// Starts loading all the others in the same way, and returns at once.
    void PreloadPageLowPriority();
    bool IsPreloaded(UIPageID id) const { return _templates.GetOr(id) == Load::Done; }

    /// The page's instance, which has been through OnLoad. Its template is loaded on the spot if need be.
    /// When it cannot be made, that is logged and the result is empty.
    Engine::Ref<UIPage> GetPage(UIPageID id);

    void OnCreate() override;

private:
    enum class Load { NotStarted, Queued, Done };

    Engine::Routine LoadInBackground(std::vector<UIPageID> ids);
    void LoadTemplate(UIPageID id);
    Engine::Ref<UIPage> MakePage(UIPageID id);
    void Log(std::string_view pattern, UIPageID id) const;

    Engine::OrderedMap<UIPageID, Load> _templates;
    Engine::OrderedMap<UIPageID, Engine::Ref<UIPage>> _pages;
};

} // namespace Gaolwick
