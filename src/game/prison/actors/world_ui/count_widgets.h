// The counts over a stock of clothes or food, or over whoever carries some. Each reads its source every frame, and
// stays until its owner closes it.
#pragma once

#include "game/prison/actors/world_ui/world_ui_base.h"

namespace Engine {
class Text;
}

namespace Gaolwick {

class CountWidget : public WorldUiBase {
public:
    void OnQuit() override { _applicationQuit = true; }

protected:
    void SetCountText(std::string_view text);
    /// Does nothing once the game is quitting.
    void ReturnToPool();

private:
    Engine::Ref<Engine::Text> _countText;
    bool _applicationQuit = false;

    DERIVED_FIELDS(WorldUiBase, _countText)
};

class CleanClothesCount final : public CountWidget {
public:
    using Source = std::function<int()>;

    static Engine::Ref<CleanClothesCount> New(Point point, Source getCount, Engine::Callback<> close = {});
    void Init(Point point, Source getCount, Engine::Callback<> close);
    void Close();

    int Count() const { return _count.value_or(0); }
    void SetCount(int count);

    void OnLateUpdate() override;

private:
    Source _getCount;
    std::optional<int> _count;
};

class WUI_FoodCount final : public CountWidget {
public:
    /// The portions that are there, and those that there is room for.
    using Portions = std::pair<int, int>;
    using Source = std::function<Portions()>;

    static Engine::Ref<WUI_FoodCount> New(Point point, Source getCount, Engine::Callback<> close = {});
    void Init(Point point, Source getCount, Engine::Callback<> close);
    void Close();

    Portions Count() const { return _count.value_or(Portions{}); }
    void SetCount(Portions count);

    void OnLateUpdate() override;

private:
    Source _getCount;
    std::optional<Portions> _count;
};

} // namespace Gaolwick
