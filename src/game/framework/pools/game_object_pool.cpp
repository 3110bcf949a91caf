/*
 * Lends out copies of one prefab and tracks them in two lists, lent and free. A copy's list
 * decides whether it can be reused, not whether it is active.
 */
#include "game/framework/pools/game_object_pool.h"

#include "engine/core/error.h"

namespace Gaolwick {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

GameObjectPool GameObjectPool::CreatePool(PoolPrefab cloneTarget) {
    GameObjectPool pool;
    pool._container = Engine::SceneObject::Create("GameObjectPoolContainer_" + cloneTarget.Name());
    pool._container->KeepAcrossScenes();
    pool._cloneTarget = std::move(cloneTarget);
    return pool;
}

ObjectRef GameObjectPool::Get() {
    if (!_container)
        throw Engine::Error("This pool has not been created, or has been destroyed");
    ObjectRef copy;
    // Pops until a live copy turns up: references whose object was destroyed are dropped on the
    // way, and the chosen one leaves the list too.
    for (; !copy && !_free.empty(); _free.pop_back())
        copy = _free.back();
    if (!copy)
        copy = _cloneTarget.Clone(_container);
    _lent.push_back(copy);
    copy->SetActive(true);
    return copy;
}

void GameObjectPool::ReturnToPool(ObjectRef object) {
    // A second return of the same object finds nothing to erase and stops here, so no copy is
    // listed free twice.
    if (!object || std::erase(_lent, object) == 0)
        return;
    _free.push_back(object);
    object->SetParent(_container);
    object->SetActive(false);
}

void GameObjectPool::DestroyPool() {
    // The free copies go with the container.
    for (const ObjectRef& copy : _lent)
        if (copy)
            copy->Destroy();
    if (_container)
        _container->Destroy();
    *this = {};
}

} // namespace Gaolwick
