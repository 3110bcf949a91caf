#include "game/framework/ui/screen_areas.h"

#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_manager.h"

#include <algorithm>

namespace Gaolwick::ScreenAreas {
namespace {

/// A control larger than this share of the screen is a backdrop.
constexpr float kBackdropShare = 0.25f;

void AddRect(const Engine::SceneObject& object, std::vector<Engine::Rect>& areas) {
    const Engine::Ref<Engine::RectTransform> rect = object.GetComponent<Engine::RectTransform>();
    if (!rect)
        return;
    const Engine::Rect screen = rect->ScreenRect();
    const Engine::Vec2 size = Engine::Screen::Size();
    if (!screen.IsEmpty() && screen.Width() * screen.Height() <= kBackdropShare * size.x * size.y)
        areas.push_back(screen);
}

} // namespace

bool IsShown(const Engine::SceneObject& page) {
    const Engine::Ref<Engine::CanvasGroup> group = page.GetComponent<Engine::CanvasGroup>();
    return page.IsActiveInHierarchy() && (!group || group->Alpha() > 0);
}

std::vector<Engine::Rect> TakenByPages(std::span<const UIPageID> except) {
    std::vector<Engine::Rect> areas;
    const Engine::Ref<UIManager> pages = UIManager::Instance();
    if (!pages)
        return areas;
    for (const UIPageID id : pages->GetAllOpenedPageIDHistory()) {
        const UIManager::Page page = pages->GetPage(id);
        if (std::ranges::find(except, id) != except.end() || !page || !IsShown(page->Object()))
            continue;
        // A window's or a sheet's panel is read as a whole, pictures and all.
        if (const Engine::Ref<Engine::SceneObject> panel = page->Object().FindDescendant("Panel");
            panel && panel->IsActiveInHierarchy())
            areas.push_back(panel->GetComponent<Engine::RectTransform>()->ScreenRect());
        // So is a line's pill, such as the feed's, its icon and all, unless the line has faded out.
        for (const auto& image : page->Object().GetComponentsInChildren<Engine::Image>())
            if (const Engine::Ref<Engine::SceneObject> line = image->Object().Parent();
                image->Object().Name() == "Pill" && (!line || IsShown(*line)))
                AddRect(image->Object(), areas);
        // Only the active ones are found.
        for (const auto& button : page->Object().GetComponentsInChildren<Engine::Button>())
            AddRect(button->Object(), areas);
        for (const auto& text : page->Object().GetComponentsInChildren<Engine::Text>())
            if (!text->GetText().empty())
                AddRect(text->Object(), areas);
    }
    return areas;
}

bool IsClear(const Engine::Rect& rect, std::span<const Engine::Rect> areas) {
    return std::ranges::all_of(areas, [&](const Engine::Rect& area) { return rect.Intersection(area).IsEmpty(); });
}

std::optional<float> FirstClearShift(const Engine::Rect& rect, std::span<const float> shifts,
                                     std::span<const Engine::Rect> areas) {
    for (const float shift : shifts) {
        Engine::Rect moved = rect;
        moved.min.y += shift;
        moved.max.y += shift;
        if (IsClear(moved, areas))
            return shift;
    }
    return std::nullopt;
}

} // namespace Gaolwick::ScreenAreas
