/*
 * Creates the two count widgets from the pool and words their texts. Each New takes a widget and
 * passes the source to Init, which writes the first text through TextOf; later updates go the same
 * way when the count changes.
 */
#include "game/prison/actors/world_ui/count_widgets.h"

#include "engine/core/format.h"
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

void CountWidget::ReturnToPool() {
    // Close ends here, after it has let go of the count's source.
    if (!_applicationQuit)
        PrefabPool::ReturnToPool(Object());
}

Engine::Ref<CleanClothesCount> CleanClothesCount::New(Point point, Source getCount, Engine::Callback<> close) {
    const auto widget = WorldUI::TakeWidget<CleanClothesCount>(UIConfig::Instance().CleanClothesCount);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

std::string CleanClothesCount::TextOf(int count) const {
    return Engine::Format("×{0}", count);
}

Engine::Ref<WUI_FoodCount> WUI_FoodCount::New(Point point, Source getCount, Engine::Callback<> close,
                                              bool isPerPrisoner) {
    const auto widget = WorldUI::TakeWidget<WUI_FoodCount>(UIConfig::Instance().FoodCount);
    // Pooled, so set before the first text.
    widget->_isPerPrisoner = isPerPrisoner;
    // Set both ways, since the last user of the widget may have left the figure on or off.
    widget->_perPrisoner->SetActive(isPerPrisoner);
    widget->Init(point, std::move(getCount), std::move(close));
    return widget;
}

std::string WUI_FoodCount::TextOf(std::pair<int, int> portions) const {
    const std::string text = Engine::Format("{0}/{1}", portions.first, portions.second);
    // With 12 portions for 10 prisoners the text is coloured, with 9 it stays plain. The test for
    // more than zero keeps "0/0" plain, though 0 is not less than 0.
    const bool isEnough = _isPerPrisoner && portions.second > 0 && portions.first >= portions.second;
    return isEnough ? Engine::Format("<color={0}>{1}</color>", ColorExtensions::ToHex(_enoughColor), text) : text;
}

} // namespace Gaolwick
