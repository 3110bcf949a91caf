// A pool that one feature owns. Copies are handed out active, and are free again only when they are given back.
// They survive scene changes, until `DestroyPool`.
#pragma once

#include "game/framework/pools/pool.h"

namespace Gaolwick {

class GameObjectPool {
public:
    /// No pool yet: assign the result of `CreatePool`.
    GameObjectPool() = default;
    static GameObjectPool CreatePool(PoolPrefab cloneTarget);

    GameObjectPool(GameObjectPool&&) = default;
    GameObjectPool& operator=(GameObjectPool&&) = default;

    /// The copy that was given back last, or a new one.
    Engine::Ref<Engine::SceneObject> Get();
    template <class T>
    Engine::Ref<T> Get() {
        return Get()->GetComponent<T>();
    }

    /// Ignores an object that is not out on loan from this pool.
    void ReturnToPool(Engine::Ref<Engine::SceneObject> object);

    /// Destroys every copy, also those that are out.
    void DestroyPool();

private:
    PoolPrefab _cloneTarget;
    Engine::Ref<Engine::SceneObject> _container;
    std::vector<Engine::Ref<Engine::SceneObject>> _free;
    std::vector<Engine::Ref<Engine::SceneObject>> _lent;
};

} // namespace Gaolwick
