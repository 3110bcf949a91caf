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

/// The portions that are there, and those that there is room for.
class WUI_FoodCount final : public CountOf<std::pair<int, int>> {
public:
    static Engine::Ref<WUI_FoodCount> New(Point point, Source getCount, Engine::Callback<> close = {});

private:
    std::string TextOf(std::pair<int, int> portions) const override;
};

} // namespace Gaolwick
