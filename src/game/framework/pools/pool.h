// A pool of copies of a template. A copy is free whenever it is inactive, so deactivating it is all it takes to give it
// back. Copies stay where they were put; one that is destroyed with its parent is forgotten.
#pragma once

#include "engine/scene/template.h"

namespace Gaolwick {

/// What a pool copies: a template, or an object that was authored in one, such as a list's sample row.
class PoolPrefab {
public:
    PoolPrefab() = default;
    PoolPrefab(Engine::Template source) : _template(std::move(source)) {}
    PoolPrefab(Engine::Ref<Engine::SceneObject> sample) : _sample(sample) {}

    std::string Name() const { return _template ? _template.Name() : _sample->Name(); }
    /// The copy is inactive.
    Engine::Ref<Engine::SceneObject> Clone(Engine::Ref<Engine::SceneObject> parent) const;

private:
    Engine::Template _template;
    Engine::Ref<Engine::SceneObject> _sample;
};

enum class PoolType { Single, Multi };

struct PoolSettings {
    std::string name;
    PoolType type = PoolType::Single;
    PoolPrefab singlePoolPrefab;
    /// For a Multi pool, whose copies are of each of these in turn.
    std::vector<PoolPrefab> multiPoolPrefabs;
    /// How many copies are made at the first use.
    int size = 0;
    bool autoSizeIncrement = true;
    Engine::Ref<Engine::SceneObject> objectsContainer;
};

class Pool {
public:
    Pool() = default;
    explicit Pool(PoolSettings settings) : _settings(std::move(settings)) {}

    /// A free copy. Empty when all are taken and the pool may not grow. It counts as taken only once it is active.
    Engine::Ref<Engine::SceneObject> GetPooledObject(bool activateObject = true);

    /// Deactivates every copy, and with `resetParent` puts it back under the container.
    void ReturnToPoolEverything(bool resetParent = false);

    /// The copies that are free.
    int IdleCount() const;
    /// Makes one more free copy, ahead of its use.
    void AddIdle() { AddCopy(); }

private:
    Engine::Ref<Engine::SceneObject> AddCopy();

    PoolSettings _settings;
    std::vector<Engine::Ref<Engine::SceneObject>> _copies;
};

} // namespace Gaolwick
