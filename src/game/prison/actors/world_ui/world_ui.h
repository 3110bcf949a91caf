// The one canvas that lies in the prison, facing the camera. Whatever floats over characters and rooms is put under it.
// A unit of it is 1/64 of a metre; content/templates/world_ui/WorldUI.xml says why.
#pragma once

#include "game/framework/pools/pool.h"
#include "game/framework/singleton.h"

namespace Engine {
class Button;
}

namespace Gaolwick {

/// Copies of one template that are all taken back when the player changes prisons.
class WorldUIPool : public Engine::Component {
public:
    Pool pool;

    void OnBuilt() override;

private:
    Engine::Template _prefab;

    FIELDS(_prefab)
};

class WorldUI : public Singleton<WorldUI> {
public:
    void Init() {}
    void OnEnterGameLevelPre();

    /// In the order in which they are drawn.
    Engine::Ref<Engine::SceneObject> ImageParent() const { return _imageParent; }
    Engine::Ref<Engine::SceneObject> BuildingCountDownParent() const { return _buildingCountDownParent; }
    Engine::Ref<Engine::SceneObject> TextParent() const { return _textParent; }

    /// The sign or other control over the prison that a touch at that screen point would press, as if nothing lay
    /// over it; none when there is none.
    Engine::Ref<Engine::Button> ButtonAt(Engine::Vec2 screenPoint) const;

    /// An active widget from the pool of that template, under the image parent.
    template <class T>
    static Engine::Ref<T> TakeWidget(const Engine::Template& prefab) {
        return TakeFromPool(prefab)->GetComponent<T>();
    }

private:
    using OptionalPool = Engine::MaybeRef<WorldUIPool>;

    static Engine::Ref<Engine::SceneObject> TakeFromPool(const Engine::Template& prefab);

    Engine::Ref<Engine::SceneObject> _textParent;
    Engine::Ref<Engine::SceneObject> _imageParent;
    Engine::Ref<Engine::SceneObject> _buildingCountDownParent;
    OptionalPool _queueCountDownPool;
    OptionalPool _interactionCountDownPool;
    OptionalPool _buildingCountDownPool;
    OptionalPool _emojiDisappointedPool;
    OptionalPool _emojiPreAngryPool;
    OptionalPool _emojiAngryPool;
    OptionalPool _checkoutCashPool;
    OptionalPool _starPool;

    FIELDS(_textParent, _imageParent, _buildingCountDownParent, _queueCountDownPool, _interactionCountDownPool,
           _buildingCountDownPool, _emojiDisappointedPool, _emojiPreAngryPool, _emojiAngryPool, _checkoutCashPool,
           _starPool)
};

} // namespace Gaolwick
