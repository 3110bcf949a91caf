#include "game/framework/ui/screen_areas.h"

#include "engine/core/run_state.h"
#include "engine/input/screen.h"
#include "engine/text/text_layout.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/ui_manager.h"

#include <algorithm>
#include <deque>
#include <limits>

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

bool IsAcrossScreen(const Engine::Rect& rect) {
    const Engine::Vec2 size = Engine::Screen::Size();
    const Engine::Rect shared = rect.Intersection({Engine::Vec2(0), size});
    return !shared.IsEmpty() && shared.Width() * shared.Height() >= 0.9f * size.x * size.y;
}

/// Where the text's words stand on the screen, which a label whose rectangle is wider or taller than they are leaves
/// round them.
Engine::Rect WordsOf(const Engine::Text& text) {
    const Engine::RectTransform& rect = text.Rectangle();
    const Engine::TextLayout& lines = text.Lines();
    if (lines.Items().empty())
        return rect.ScreenRect();
    // Each glyph from its place on the baseline, as high and as wide as a letter of the font, and as deep as its tail.
    const float size = lines.FontSize();
    Engine::Vec2 low(std::numeric_limits<float>::infinity());
    Engine::Vec2 high(-std::numeric_limits<float>::infinity());
    for (const Engine::TextLayout::Item& item : lines.Items()) {
        low = glm::min(low, item.origin - Engine::Vec2(0, 0.25f * size));
        high = glm::max(high, item.origin + Engine::Vec2(0.6f * size, 0.8f * size));
    }
    const Engine::Vec2 corner = rect.LocalRect().min;
    const Engine::Vec2 a = rect.LocalToScreen(corner + low);
    const Engine::Vec2 b = rect.LocalToScreen(corner + high);
    return {glm::min(a, b), glm::max(a, b)};
}

/// What a page's tree holds that may take room on the screen. Searching the tree costs more than a frame may spend
/// on it, so the search is kept while the tree that the page lies in stays as it was: the widgets over the prison,
/// which come and go all the time, lie in a tree of their own.
struct Found {
    Engine::Ref<const Engine::SceneObject> page;
    std::uint64_t version = 0;
    std::vector<Engine::Ref<Engine::Button>> buttons;
    /// Descendants by name, each found when it is first asked for.
    std::vector<std::pair<std::string, Engine::Ref<Engine::SceneObject>>> named;
    std::vector<Engine::Ref<Engine::Image>> pills;
    std::vector<Engine::Ref<Engine::Text>> texts;
};

Found& FoundOn(const Engine::SceneObject& page) {
    // A deque, so that the parts of one page stay where they are while another is searched.
    std::deque<Found>& known = Engine::RunState<std::deque<Found>>();
    // A page that is destroyed is forgotten, and one made in its place is searched afresh.
    std::erase_if(known, [](const Found& found) {
        const Engine::SceneObject* page = found.page.Get();
        return !page || found.version != Engine::UiTreeVersion(*page);
    });
    const auto kept = std::ranges::find(known, &page, [](const Found& found) { return found.page.Get(); });
    if (kept != known.end())
        return *kept;
    Found& found = known.emplace_back(Found{Engine::Ref(&page), Engine::UiTreeVersion(page)});
    found.buttons = page.GetComponentsInChildren<Engine::Button>();
    for (const auto& image : page.GetComponentsInChildren<Engine::Image>())
        if (image->Object().Name() == "Pill")
            found.pills.push_back(image);
    found.texts = page.GetComponentsInChildren<Engine::Text>();
    return found;
}

} // namespace

std::span<const Engine::Ref<Engine::Button>> ButtonsOf(const Engine::SceneObject& page) {
    return FoundOn(page).buttons;
}

Engine::Ref<Engine::SceneObject> DescendantOf(const Engine::SceneObject& page, std::string_view name) {
    auto& named = FoundOn(page).named;
    const auto kept = std::ranges::find(named, name, [](const auto& entry) { return std::string_view(entry.first); });
    if (kept != named.end())
        return kept->second;
    return named.emplace_back(std::string(name), page.FindDescendant(name)).second;
}

bool IsShown(const Engine::SceneObject& page) {
    // A rectangle knows its group, which searching the components for one that is not there would cost more.
    const Engine::Ref<Engine::RectTransform> rect = page.GetComponent<Engine::RectTransform>();
    const Engine::Ref<Engine::CanvasGroup> group = rect ? rect->parts.group : page.GetComponent<Engine::CanvasGroup>();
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
        if (const Engine::Ref<Engine::SceneObject> panel = DescendantOf(page->Object(), "Panel");
            panel && panel->IsActiveInHierarchy())
            areas.push_back(panel->GetComponent<Engine::RectTransform>()->ScreenRect());
        // So is a line's pill, such as the feed's, its icon and all, unless the line has faded out.
        const Found& found = FoundOn(page->Object());
        for (const auto& image : found.pills)
            if (const Engine::Ref<Engine::SceneObject> line = image->Object().Parent(); !line || IsShown(*line))
                AddRect(image->Object(), areas);
        for (const auto& button : found.buttons)
            AddRect(button->Object(), areas);
        for (const auto& text : found.texts)
            if (!text->GetText().empty())
                AddRect(text->Object(), areas);
    }
    return areas;
}

namespace {

/// The shown pages from the top one down, each with a test of whether a rectangle of it lies under the panel of a
/// window or a sheet above it, out of sight. `visit` gives false where what lies below is out of reach too, which ends
/// the walk.
template <class Visit>
void FromTheTopPageDown(const Visit& visit) {
    const Engine::Ref<UIManager> pages = UIManager::Instance();
    if (!pages)
        return;
    std::vector<Engine::Rect> panels;
    const auto isCovered = [&panels](const Engine::Rect& rect) {
        return std::ranges::any_of(panels, [&](const Engine::Rect& panel) { return panel.Contains(rect.Center()); });
    };
    const std::vector<UIPageID> opened = pages->GetAllOpenedPageIDHistory();
    for (auto id = opened.rbegin(); id != opened.rend(); ++id) {
        const UIManager::Page page = pages->GetPage(*id);
        if (!page || !IsShown(page->Object()))
            continue;
        if (!visit(page->Object(), isCovered))
            return;
        for (const std::string_view name : {"Panel", "Sheet"})
            if (const Engine::Ref<Engine::SceneObject> panel = DescendantOf(page->Object(), name);
                panel && panel->IsActiveInHierarchy())
                panels.push_back(panel->GetComponent<Engine::RectTransform>()->ScreenRect());
    }
}

} // namespace

std::vector<Engine::Rect> WordsOfPages(bool isWholeLabel) {
    std::vector<Engine::Rect> words;
    FromTheTopPageDown([&](const Engine::SceneObject& page, const auto& isCovered) {
        for (const auto& text : FoundOn(page).texts) {
            if (!text->Object().IsActiveInHierarchy() || text->GetText().empty() || text->Alpha() <= 0)
                continue;
            const Engine::Rect written = isWholeLabel ? text->Rectangle().ScreenRect() : WordsOf(*text);
            if (!isCovered(written))
                words.push_back(written);
        }
        return true;
    });
    return words;
}

std::vector<Engine::Rect> ControlsOfPages(const Engine::SceneObject* spared) {
    const auto isKin = [spared](const Engine::SceneObject& object) {
        if (!spared)
            return false;
        for (const Engine::SceneObject* up = &object; up; up = up->Parent().Get())
            if (up == spared)
                return true;
        for (const Engine::SceneObject* up = spared; up; up = up->Parent().Get())
            if (up == &object)
                return true;
        return false;
    };
    std::vector<Engine::Rect> controls;
    FromTheTopPageDown([&](const Engine::SceneObject& page, const auto& isCovered) {
        std::vector<Engine::Rect> own;
        bool shutsOff = false;
        for (const auto& button : FoundOn(page).buttons) {
            if (!button->Object().IsActiveInHierarchy())
                continue;
            if (!isKin(button->Object()))
                AddRect(button->Object(), own);
            shutsOff = shutsOff || IsAcrossScreen(button->Rectangle().ScreenRect());
        }
        for (const Engine::Rect& control : own)
            if (!isCovered(control))
                controls.push_back(control);
        // A dimmer or a backdrop takes every touch that the page's own controls leave: what lies below is out of reach.
        return !shutsOff;
    });
    return controls;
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
