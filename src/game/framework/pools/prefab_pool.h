// One growing pool for each template, shared by the whole game and kept for the run.
#pragma once

#include "engine/scene/template.h"

namespace Gaolwick::PrefabPool {

/// A copy that is left inactive still counts as free.
Engine::Ref<Engine::SceneObject> Instantiate(const Engine::Template& prefab, bool activateObject = true);
/// The copy keeps its local placement under `parent`, and is destroyed with it unless it is given back first.
Engine::Ref<Engine::SceneObject> Instantiate(const Engine::Template& prefab, Engine::Ref<Engine::SceneObject> parent,
                                             bool activateObject = true);

/// Does nothing for an empty reference.
void ReturnToPool(Engine::Ref<Engine::SceneObject> object);

} // namespace Gaolwick::PrefabPool
