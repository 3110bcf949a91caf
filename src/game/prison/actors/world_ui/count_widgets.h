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

/// A count of one kind. Its text is written only when the value changes.
template <class Value>
class CountOf : public CountWidget {
public:
    using Source = std::function<Value()>;

    void Init(Point point, Source getCount, Engine::Callback<> close) {
        WorldUiBase::Init(point, std::move(close));
        _getCount = std::move(getCount);
        // A widget from the pool writes its text afresh, even for the count that it showed last.
        _count.reset();
        SetCount(_getCount());
    }

    void Close() {
        _getCount = nullptr;
        ReturnToPool();
    }

    Value Count() const { return _count.value_or(Value{}); }

    void SetCount(Value count) {
        if (std::exchange(_count, count) != count)
            SetCountText(TextOf(count));
    }

    void OnLateUpdate() override {
        if (ManualUpdate() && _getCount)
            SetCount(_getCount());
    }

private:
    virtual std::string TextOf(Value count) const = 0;

    Source _getCount;
    std::optional<Value> _count;
};

class CleanClothesCount final : public CountOf<int> {
public:
    static Engine::Ref<CleanClothesCount> New(Point point, Source getCount, Engine::Callback<> close = {});

private:
    std::string TextOf(int count) const override;
};

using PortionCount = CountOf<std::pair<int, int>>;

/// The portions that are there, and those that there is room for.
class WUI_FoodCount final : public PortionCount {
public:
    /// Over a kitchen or a canteen the second number counts prisoners: a small figure after it says so, and the count
    /// turns green once there is a meal for each of them.
    static Engine::Ref<WUI_FoodCount> New(Point point, Source getCount, Engine::Callback<> close = {},
                                          bool isPerPrisoner = false);

private:
    std::string TextOf(std::pair<int, int> portions) const override;

    Engine::Ref<Engine::SceneObject> _perPrisoner;
    Engine::Color _enoughColor{0.64f, 0.93f, 0.55f, 1};
    bool _isPerPrisoner = false;

    DERIVED_FIELDS(PortionCount, _perPrisoner, _enoughColor)
};

} // namespace Gaolwick
