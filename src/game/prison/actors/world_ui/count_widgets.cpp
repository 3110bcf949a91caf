#include "game/prison/actors/world_ui/count_widgets.h"

#include "engine/core/format.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/framework/util/color_extensions.h"
#include "game/prison/actors/world_ui/world_ui.h"

namespace Gaolwick {

REGISTER_COMPONENT(CleanClothesCount);
REGISTER_COMPONENT(WUI_FoodCount);

void CountWidget::SetCountText(std::string_view text) {
    _countText->SetText(text);
}

namespace {

/// The screen rectangles of the tags placed so far in a frame.
struct PlacedTags {
    std::int64_t frame = -1;
    std::vector<Engine::Rect> rects;
};

constexpr float kTagGapPixels = 2;

} // namespace

void CountWidget::StackClear() {
    PlacedTags& placed = Engine::RunState<PlacedTags>();
    if (std::exchange(placed.frame, Engine::Time::Frame()) != Engine::Time::Frame())
        placed.rects.clear();
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::Main();
    const Engine::Ref<Engine::SceneObject> tag = _countText->Object().Parent();
    if (!Show() || !camera || !tag)
        return;
    const Engine::Rect rect = tag->GetComponent<Engine::RectTransform>()->ScreenRect();
    float lift = 0;
    for (bool isMoved = true; isMoved;) {
        isMoved = false;
        for (const Engine::Rect& other : placed.rects) {
            const Engine::Rect lifted{rect.min + Engine::Vec2(0, lift), rect.max + Engine::Vec2(0, lift)};
            if (!lifted.Intersection(other).IsEmpty()) {
                lift = other.max.y + kTagGapPixels - rect.min.y;
                isMoved = true;
            }
        }
    }
    placed.rects.push_back({rect.min + Engine::Vec2(0, lift), rect.max + Engine::Vec2(0, lift)});
    if (lift <= 0)
        return;
    // The canvas faces the camera, so its up is the screen's.
    const Engine::Vec3 position = Object().Position();
    const Engine::Vec3 up = Object().Up();
    const float pixelsPerUnit = glm::distance(Engine::Vec2(camera->WorldToScreenPoint(position + up)),
                                              Engine::Vec2(camera->WorldToScreenPoint(position)));
    if (pixelsPerUnit > 0)
        Object().SetPosition(position + up * (lift / pixelsPerUnit));
}

void CountWidget::ReturnToPool() {
    if (!_applicationQuit)
        PrefabPool::ReturnToPool(Object());
}

Engine::Ref<CleanClothesCount> CleanClothesCount::New(Point point, Source getCount, Engine::Callback<> close) {
    const auto widget = WorldUI::TakeTextWidget<CleanClothesCount>(UIConfig::Instance().CleanClothesCount);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

std::string CleanClothesCount::TextOf(int count) const {
    return Engine::Format("×{0}", count);
}

Engine::Ref<WUI_FoodCount> WUI_FoodCount::New(Point point, Source getCount, Engine::Callback<> close,
                                              bool isPerPrisoner) {
    const auto widget = WorldUI::TakeTextWidget<WUI_FoodCount>(UIConfig::Instance().FoodCount);
    // Pooled, so set before the first text.
    widget->_isPerPrisoner = isPerPrisoner;
    widget->_perPrisoner->SetActive(isPerPrisoner);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

std::string WUI_FoodCount::TextOf(std::pair<int, int> portions) const {
    const std::string text = Engine::Format("{0}/{1}", portions.first, portions.second);
    const bool isEnough = _isPerPrisoner && portions.second > 0 && portions.first >= portions.second;
    return isEnough ? Engine::Format("<color={0}>{1}</color>", ColorExtensions::ToHex(_enoughColor), text) : text;
}

} // namespace Gaolwick
