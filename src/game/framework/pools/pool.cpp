/*
 * Hands out inactive copies from one list and adds to it when none is idle and growth is allowed.
 * No separate record of loans exists: the active flag of each copy is the whole state.
 */
#include "game/framework/pools/pool.h"

#include "engine/core/error.h"

#include <algorithm>

namespace Gaolwick {

using ObjectRef = Engine::Ref<Engine::SceneObject>;

ObjectRef PoolPrefab::Clone(ObjectRef parent) const {
    constexpr auto kInactive = Engine::Activation::Inactive;
    return _template ? Engine::Instantiate(_template, parent, kInactive)
                     : Engine::Instantiate(*_sample, parent, kInactive);
}

ObjectRef Pool::GetPooledObject(bool activateObject) {
    // Must come first, since the search below dereferences every copy. Dropped copies are then
    // made up for, to the configured size.
    std::erase_if(_copies, [](const ObjectRef& copy) { return !copy; });
    while (std::ssize(_copies) < _settings.size)
        AddCopy();

    const auto idle = std::ranges::find_if(_copies, [](const ObjectRef& copy) { return !copy->IsActiveSelf(); });
    if (idle == _copies.end() && !_settings.autoSizeIncrement)
        return {};
    const ObjectRef copy = idle != _copies.end() ? *idle : AddCopy();
    copy->SetActive(activateObject);
    return copy;
}

void Pool::ReturnToPoolEverything(bool resetParent) {
    // A copy's disable hook may use the pool.
    for (const ObjectRef& copy : std::vector(_copies)) {
        if (copy)
            copy->SetActive(false);
        // Tested again because a disable hook may have destroyed the copy.
        if (copy && resetParent && copy->Parent() != _settings.objectsContainer)
            copy->SetParent(_settings.objectsContainer);
    }
}

int Pool::IdleCount() const {
    return static_cast<int>(
        std::ranges::count_if(_copies, [](const ObjectRef& copy) { return copy && !copy->IsActiveSelf(); }));
}

ObjectRef Pool::AddCopy() {
    const PoolPrefab* prefab = &_settings.singlePoolPrefab;
    if (_settings.type == PoolType::Multi) {
        if (_settings.multiPoolPrefabs.empty())
            throw Engine::Error("The pool " + _settings.name + " has nothing to copy");
        // The turn follows the current number of copies: with three prefabs and four copies, 4 % 3
        // picks index 1, the second prefab.
        prefab = &_settings.multiPoolPrefabs[_copies.size() % _settings.multiPoolPrefabs.size()];
    }
    return _copies.emplace_back(prefab->Clone(_settings.objectsContainer));
}

} // namespace Gaolwick
