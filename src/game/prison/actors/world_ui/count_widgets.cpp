#include "game/prison/actors/world_ui/count_widgets.h"

#include "engine/core/format.h"
#include "engine/scene/registry.h"
#include "engine/ui/text.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/prison/actors/world_ui/world_ui.h"

namespace Gaolwick {

REGISTER_COMPONENT(CleanClothesCount);
REGISTER_COMPONENT(WUI_FoodCount);

void CountWidget::SetCountText(std::string_view text) {
    _countText->SetText(text);
}

void CountWidget::ReturnToPool() {
    if (!_applicationQuit)
        PrefabPool::ReturnToPool(Object());
}

Engine::Ref<CleanClothesCount> CleanClothesCount::New(Point point, Source getCount, Engine::Callback<> close) {
    const auto widget = WorldUI::TakeWidget<CleanClothesCount>(UIConfig::Instance().CleanClothesCount);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

void CleanClothesCount::Init(Point point, Source getCount, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    _getCount = std::move(getCount);
    SetCount(_getCount());
}

void CleanClothesCount::Close() {
    _getCount = nullptr;
    ReturnToPool();
}

void CleanClothesCount::SetCount(int count) {
    if (std::exchange(_count, count) != count)
        SetCountText(Engine::Format("×{0}", count));
}

void CleanClothesCount::OnLateUpdate() {
    if (ManualUpdate() && _getCount)
        SetCount(_getCount());
}

Engine::Ref<WUI_FoodCount> WUI_FoodCount::New(Point point, Source getCount, Engine::Callback<> close) {
    const auto widget = WorldUI::TakeWidget<WUI_FoodCount>(UIConfig::Instance().FoodCount);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

void WUI_FoodCount::Init(Point point, Source getCount, Engine::Callback<> close) {
    WorldUiBase::Init(point, std::move(close));
    _getCount = std::move(getCount);
    SetCount(_getCount());
}

void WUI_FoodCount::Close() {
    _getCount = nullptr;
    ReturnToPool();
}

void WUI_FoodCount::SetCount(Portions count) {
    if (std::exchange(_count, count) != count)
        SetCountText(Engine::Format("{0}/{1}", count.first, count.second));
}

void WUI_FoodCount::OnLateUpdate() {
    if (ManualUpdate() && _getCount)
        SetCount(_getCount());
}

} // namespace Gaolwick
