// What is seen of a character: a pooled model, the clip that it plays and the props and effects in its slots.
#pragma once

#include "engine/scene/component.h"
#include "game/framework/assets/actor_anim.h"

#include <optional>

namespace Engine {
class SkeletalPlayer;
}

namespace Gaolwick {

class Character;

class ActorModel {
public:
    const std::string& Path() const { return _path; }
    /// Puts the model of that address under `owner`, in place of the present one. Throws, and keeps the present one,
    /// when there is no such model.
    void Load(const std::string& prefabPath, Engine::SceneObject& owner);
    /// Someone will load that model before long, in a frame where many do: a copy of it is made ahead in a later frame
    /// unless the pool already holds one for each such load. A path with no model makes nothing.
    static void MakeAhead(const std::string& prefabPath);
    /// Someone may load that model some time: its files are read on a worker now, so that its first copy does not wait
    /// for them. A path with no model reads nothing.
    static void LoadAhead(const std::string& prefabPath);

    /// Plays the clip, and shows the effects that this row of the actor table has with it.
    void Play(const ActorAnim& anim, int actorId, float speed, std::optional<bool> isLoop);
    /// A skeleton takes a speed at once; a crowd character only with its next clip.
    void SetSkeletalSpeed(float speed);
    /// Moves a crowd character on. A skeleton moves by itself.
    void Advance(float seconds);
    /// Starts reading the crowd character from memory, ahead of its step.
    void Prefetch() const { _gpuAnimator.Prefetch(); }

private:
    void ShowEffects(const std::vector<ActorAnimEffect>& effects);
    void ClearEffects();
    Engine::Ref<Engine::SceneObject> FindSlot(const std::string& slotName);

    std::string _path;
    Engine::Ref<Engine::SceneObject> _object;
    Engine::Ref<Character> _gpuAnimator;
    Engine::Ref<Engine::SkeletalPlayer> _meshAnimator;

    const std::vector<ActorAnimEffect>* _effects = nullptr;
    std::vector<Engine::Ref<Engine::SceneObject>> _effectObjects;
    std::vector<std::pair<std::string, Engine::Ref<Engine::SceneObject>>> _slots;
};

} // namespace Gaolwick
