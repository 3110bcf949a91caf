#include "game/prison/actors/world_ui/bubble_room.h"

#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/input/screen.h"
#include "engine/ui/ui.h"
#include "game/framework/ui/screen_areas.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"

namespace Gaolwick::BubbleRoom {
namespace {

/// Room for a button's label below it, and a little air around it, in design units.
constexpr float kLabelRoom = 30;
constexpr float kAir = 6;
/// How far a sign may stand aside from where it belongs to keep clear of the hub, by steps, in design units.
constexpr float kSignReach = 240;
constexpr float kSignStep = 8;

Engine::Rect Widened(Engine::Rect rect) {
    const float scale = Engine::Screen::Scale();
    rect.min -= Engine::Vec2(kAir, kAir + kLabelRoom) * scale;
    rect.max += Engine::Vec2(kAir) * scale;
    return rect;
}

void AddPage(UIPageID id, std::string_view bar, std::vector<Engine::Rect>& areas) {
    const auto page = UIManager::Instance()->GetPage(id);
    if (!page || !ScreenAreas::IsShown(page->Object()))
        return;
    for (const auto& button : ScreenAreas::ButtonsOf(page->Object()))
        areas.push_back(Widened(button->Rectangle().ScreenRect()));
    if (bar.empty())
        return;
    if (const Engine::Ref<Engine::SceneObject> panel = ScreenAreas::DescendantOf(page->Object(), bar))
        areas.push_back(panel->GetComponent<Engine::RectTransform>()->ScreenRect());
}

} // namespace

const std::vector<Engine::Rect>& HubAreas() {
    // The bubbles of a frame share one reading.
    struct Reading {
        std::int64_t frame = -1;
        std::vector<Engine::Rect> areas;
    };
    Reading& reading = Engine::RunState<Reading>();
    if (reading.frame != Engine::Time::Frame()) {
        reading.frame = Engine::Time::Frame();
        reading.areas.clear();
        if (UIManager::Instance()) {
            AddPage(UIPageID::MainPage, {}, reading.areas);
            AddPage(UIPageID::MainInfoBarPage, "mainPanel", reading.areas);
            // The texts and controls of any other page, such as a room's close button and arrows.
            const UIPageID hub[] = {UIPageID::MainPage, UIPageID::MainInfoBarPage};
            std::ranges::copy(ScreenAreas::TakenByPages(hub), std::back_inserter(reading.areas));
        }
    }
    return reading.areas;
}

bool IsClear(const Engine::Rect& bubble, std::span<const Engine::Rect> areas) {
    return ScreenAreas::IsClear(bubble, areas);
}

float ShiftOntoScreen(const Engine::Rect& bubble, float screenWidth, float margin) {
    if (bubble.Width() > screenWidth - 2 * margin)
        return screenWidth / 2 - bubble.Center().x;
    if (bubble.min.x < margin)
        return margin - bubble.min.x;
    if (bubble.max.x > screenWidth - margin)
        return screenWidth - margin - bubble.max.x;
    return 0;
}

Engine::Vec2 NearestClearShift(const Engine::Rect& rect, std::span<const Engine::Rect> areas, float pixelsPerUnit) {
    if (IsClear(rect, areas))
        return Engine::Vec2(0);
    const Engine::Rect screen{Engine::Vec2(0), Engine::Screen::Size()};
    for (float reach = kSignStep; reach <= kSignReach; reach += kSignStep)
        for (const Engine::Vec2 way :
             {Engine::Vec2(0, 1), Engine::Vec2(-1, 0), Engine::Vec2(1, 0), Engine::Vec2(0, -1)}) {
            const Engine::Vec2 by = way * reach * pixelsPerUnit;
            const Engine::Rect moved{rect.min + by, rect.max + by};
            if (screen.Contains(moved.min) && screen.Contains(moved.max) && IsClear(moved, areas))
                return way * reach;
        }
    return Engine::Vec2(0);
}

} // namespace Gaolwick::BubbleRoom
