// Loading and unloading scenes, and searching all that are loaded. A scene's name is its file's, without the extension.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

DESCRIBED_ENUM(LoadSceneMode, Single, Additive);

namespace Scenes {

/// Loads the scene and runs its create and enable hooks, inside this call. In single mode it becomes the active scene,
/// and the others are unloaded before the first of those hooks. On failure it throws and changes nothing.
void Load(std::string_view address, LoadSceneMode mode);
/// Runs the scene's disable and destroy hooks inside this call. Takes a name or an address; ignores one not loaded.
void Unload(std::string_view name);
bool IsLoaded(std::string_view name);

/// The active scene receives new roots. Throws when no such scene is loaded.
void SetActive(std::string_view name);
std::string ActiveName();
/// The name of the scene that holds the object.
std::string NameOf(const SceneObject& object);

/// The roots of all scenes: first those that survive scene changes, then each scene's in the order of loading.
std::vector<Ref<SceneObject>> Roots();

/// The first object with this name or this path of names, at any depth.
Ref<SceneObject> FindObject(std::string_view path, Search search = Search::ActiveOnly);
std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Search search = Search::ActiveOnly);

template <class T>
Ref<T> FindComponent(Search search = Search::ActiveOnly) {
    for (const Ref<SceneObject>& root : Roots())
        if (search == Search::IncludeInactive || root->IsActiveInHierarchy())
            if (const Ref<T> found = root->GetComponentInChildren<T>(search))
                return found;
    return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::ActiveOnly) {
    std::vector<Ref<T>> all;
    for (const Ref<SceneObject>& root : Roots())
        if (search == Search::IncludeInactive || root->IsActiveInHierarchy())
            for (const Ref<T>& found : root->GetComponentsInChildren<T>(search))
                all.push_back(found);
    return all;
}

} // namespace Scenes
} // namespace Engine
