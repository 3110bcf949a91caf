/*
 * Keeps a map from template to pool in the run's state, with one container that all the pools
 * share. Pools and container are made on first demand. Giving a copy back needs no lookup of its
 * pool, because an inactive copy is already free to the pool that lists it.
 */
#include "game/framework/pools/prefab_pool.h"

#include "engine/core/ordered_map.h"
#include "engine/core/run_state.h"
#include "game/framework/pools/pool.h"

namespace Gaolwick::PrefabPool {
namespace {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

constexpr int kInitialCopies = 2;

struct SharedPools {
    ObjectRef container;
    Engine::OrderedMap<Engine::Template, Pool> byTemplate;
};

Pool& PoolOf(const Engine::Template& prefab) {
    SharedPools& pools = Engine::RunState<SharedPools>();
    if (Pool* existing = pools.byTemplate.Find(prefab))
        return *existing;

    if (!pools.container) {
        pools.container = Engine::SceneObject::Create("PrefabAssetPoolObjContainer");
        pools.container->KeepAcrossScenes();
    }
    PoolSettings settings;
    settings.name = prefab.Name();
    settings.singlePoolPrefab = prefab;
    settings.size = kInitialCopies;
    settings.objectsContainer = pools.container;
    return pools.byTemplate[prefab] = Pool(std::move(settings));
}

} // namespace

ObjectRef Instantiate(const Engine::Template& prefab, bool activateObject) {
    return PoolOf(prefab).GetPooledObject(activateObject);
}

ObjectRef Instantiate(const Engine::Template& prefab, ObjectRef parent, bool activateObject) {
    // The copy is moved first, so that its enable hooks find it where it will stay.
    const ObjectRef copy = PoolOf(prefab).GetPooledObject(false);
    // Without a parent the copy stays where it last was, which need not be the container.
    if (parent)
        copy->SetParent(parent);
    copy->SetActive(activateObject);
    return copy;
}

void ReturnToPool(ObjectRef object) {
    const ObjectRef container = Engine::RunState<SharedPools>().container;
    // The container is empty until a first pool has been made, so nothing can have been lent
    // before that.
    if (!object || !container)
        return;
    object->SetActive(false);
    // Checked again, as switching it off runs hooks that may destroy it.
    if (object)
        object->SetParent(container);
}

} // namespace Gaolwick::PrefabPool
