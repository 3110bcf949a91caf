/*
 * Loads, unloads and searches the scenes that `World` owns, keeping no state of its own. `Load`
 * builds a parsed plan into a new, inactive scene and opens it last, when the tree is complete and
 * any scenes to be replaced are gone. Lookups by name share `FindScene`, while object searches
 * hand a visitor to `WalkAll`.
 */
#include "engine/scene/scenes.h"

#include "engine/core/format.h"
#include "engine/core/strings.h"
#include "engine/scene/plan.h"
#include "engine/scene/world.h"

namespace Engine::Scenes {
namespace {

using Detail::World;

// Takes a name or an address: "levels/Cave.xml" is cut to "Cave.xml", then to "Cave". The
// persistent scene is passed over, so it can be neither unloaded nor made active by name.
Ref<SceneObject> FindScene(std::string_view address) {
    std::string_view name = address.substr(address.rfind('/') + 1);
    name = name.substr(0, name.rfind('.'));
    for (const Ref<SceneObject>& scene : World::Get().Scenes())
        if (scene != &World::Get().PersistentScene() && SameName(scene->Name(), name))
            return scene;
    return {};
}

/// Visits objects depth first, until `visit` returns true.
template <class Visit>
bool Walk(const SceneObject& parent, Search search, const Visit& visit) {
    // An object that is inactive in the hierarchy has no active descendants, so an active-only
    // search can skip its whole branch.
    for (int i = 0; i < parent.ChildCount(); ++i) {
        SceneObject& child = parent.Child(i);
        if ((search == Search::IncludeInactive || child.IsActiveInHierarchy()) &&
            (visit(child) || Walk(child, search, visit)))
            return true;
    }
    return false;
}

template <class Visit>
void WalkAll(Search search, const Visit& visit) {
    for (const Ref<SceneObject>& scene : World::Get().Scenes())
        if (Walk(*scene, search, visit))
            return;
}

} // namespace

void Load(std::string_view address, LoadSceneMode mode) {
    const Detail::ObjectPlan& plan = Detail::PlanOf(address);
    if (!plan.isScene)
        throw Error(std::string(plan.source) + ": the root of a scene must be <Scene>");

    World& world = World::Get();
    SceneObject& scene = world.AddScene(plan.name);
    try {
        Detail::TreeBuilder::BuildScene(plan, scene);
    } catch (...) {
        world.RemoveScene(scene);
        throw;
    }
    if (mode == LoadSceneMode::Single) {
        // `Scenes()` returns a new vector, so removals do not disturb this loop. An entry can
        // become null meanwhile, if hooks run by one removal destroy another scene.
        for (const Ref<SceneObject>& old : world.Scenes())
            if (old && old != &scene && old != &world.PersistentScene())
                world.RemoveScene(*old);
        world.SetActiveScene(scene);
    }
    world.OpenScene(scene);
}

void Unload(std::string_view name) {
    if (const Ref<SceneObject> scene = FindScene(name))
        World::Get().RemoveScene(*scene);
}

bool IsLoaded(std::string_view name) {
    return static_cast<bool>(FindScene(name));
}

void SetActive(std::string_view name) {
    const Ref<SceneObject> scene = FindScene(name);
    if (!scene)
        throw Error(Format("The scene \"{0}\" is not loaded", name));
    World::Get().SetActiveScene(*scene);
}

// Without a living active scene, this names the oldest loaded one, or the persistent scene if
// there is none.
std::string ActiveName() {
    return World::Get().ActiveScene().Name();
}

std::string NameOf(const SceneObject& object) {
    for (const Ref<SceneObject>& scene : World::Get().Scenes())
        if (object.IsChildOf(*scene))
            return scene->Name();
    return {};
}

std::vector<Ref<SceneObject>> Roots() {
    std::vector<Ref<SceneObject>> roots;
    for (const Ref<SceneObject>& scene : World::Get().Scenes())
        for (const Ref<SceneObject>& root : scene->Children())
            roots.push_back(root);
    return roots;
}

Ref<SceneObject> FindObject(std::string_view path, Search search) {
    const std::size_t slash = path.find('/');
    Ref<SceneObject> found;
    WalkAll(search, [&](SceneObject& object) {
        // For "Door/Handle", an object named "Door" is asked for "Handle". Without a slash,
        // `substr(0, npos)` is the whole path.
        if (object.Name() == path.substr(0, slash))
            found = slash == path.npos ? Ref(&object) : object.Find(path.substr(slash + 1));
        // The path may start at an active object and end at an inactive one. Clearing that result
        // lets the walk go on to a later match.
        if (found && search == Search::ActiveOnly && !found->IsActiveInHierarchy())
            found = nullptr;
        return static_cast<bool>(found);
    });
    return found;
}

std::vector<Ref<SceneObject>> FindTagged(std::string_view tag, Search search) {
    std::vector<Ref<SceneObject>> found;
    WalkAll(search, [&](SceneObject& object) {
        if (object.Tag() == tag)
            found.push_back(object);
        return false;
    });
    return found;
}

} // namespace Engine::Scenes
