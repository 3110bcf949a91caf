// Gives a character's model the level of detail that the performance manager asks for, while the model is enabled.
#pragma once

#include "engine/scene/component.h"

namespace Engine {
class Mesh;
class SkinnedMeshRenderer;
} // namespace Engine

namespace Gaolwick {

class Character;

class SkinnedMeshLod final : public Engine::Component {
public:
    /// A model with a skeleton: its renderer, and the meshes of levels 1, 2 and so on.
    Engine::MaybeRef<Engine::SkinnedMeshRenderer> Target;
    std::vector<std::shared_ptr<Engine::Mesh>> LodList;
    /// A crowd model: the character, which switches by itself.
    Engine::MaybeRef<Character> GpuSkinningCharacter;

    /// A level beyond the last mesh shows the last.
    void SwitchLod(int lod);

    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::shared_ptr<Engine::Mesh>> _meshList;
    int _lod = 0;

    FIELDS(Target, LodList, GpuSkinningCharacter)
};

} // namespace Gaolwick
