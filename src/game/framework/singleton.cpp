#include "game/framework/singleton.h"

#include "engine/core/frame.h"
#include "engine/scene/scenes.h"
#include "game/framework/util/type_name.h"

namespace Gaolwick {

void Detail::SingletonSlot::Resolve(const std::type_info& type, Find find, Add add) {
    for (const Engine::Ref<Engine::SceneObject>& root : Engine::Scenes::Roots()) {
        instance = find(*root);
        if (instance) {
            isResolved = true;
            return;
        }
    }
    if (Engine::IsQuitting())
        return;

    // The object is activated last, so that the manager's own create hook can already ask for the instance.
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create(ShortTypeName(type));
    object->KeepAcrossScenes();
    object->SetActive(false);
    instance = add(*object);
    isResolved = true;
    object->SetActive(true);
}

} // namespace Gaolwick
