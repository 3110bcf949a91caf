/*
 * Gives a character its visible body: a pooled model, the animators found in it and the effects
 * hung on its slots. Load swaps the body, Play starts an animation together with its effects, and
 * Advance moves the animation on. The pools are run state shared by all characters, and can be
 * filled ahead of need, one copy per update. Load must come before Play for anything to be seen;
 * without a body, Play does nothing.
 */
#include "game/prison/actors/actor_model.h"

#include "engine/core/error.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/ordered_map.h"
#include "engine/render/skeletal_player.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/pools/pool.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/presentation/crowd/character.h"

#include <exception>
#include <unordered_set>
#include <utility>

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::SceneObject;

constexpr int kInitialModelPoolSize = 2;

// One pool for each prefab path. _owed counts the copies that were announced through MakeAhead and
// have not been taken yet.
class ModelPools : public Engine::Referable {
public:
    ModelPools() { _container->KeepAcrossScenes(); }

    Ref<SceneObject> Take(const std::string& prefabPath) {
        // PoolOf throws for a bad path before the count is touched.
        Pool& pool = PoolOf(prefabPath);
        // Each take settles one announced copy, so that MakeOne does not go on making copies for
        // it. A take that nobody announced leaves the count at 0.
        if (int* owed = _owed.Find(prefabPath); owed && *owed > 0)
            --*owed;
        return pool.GetPooledObject();
    }

    void GiveBack(SceneObject& model) {
        model.SetActive(false);
        // Moved away from the character, so that the model no longer follows or depends on it.
        model.SetParent(_container);
    }

    void MakeAhead(const std::string& prefabPath) {
        if (!_pools.Contains(prefabPath)) {
            const Engine::Template prefab(prefabPath);
            // A missing prefab is passed over here, as PoolOf would otherwise throw for it later,
            // inside the update that makes the copies.
            if (!prefab || !prefab.Exists())
                return;
            LoadAhead(prefabPath);
        }
        ++_owed[prefabPath];
        MakeOneLater();
    }

    void LoadAhead(const std::string& prefabPath) {
        // The path is noted even if its prefab turns out to be missing or fails to load, so each
        // path is tried only once. A path that has a pool needs no reading ahead.
        if (_pools.Contains(prefabPath) || !_readAhead.insert(prefabPath).second)
            return;
        const Engine::Template prefab(prefabPath);
        if (!prefab || !prefab.Exists())
            return;
        try {
            Character::LoadAhead(prefab);
        } catch (const std::exception&) {
            // Reading ahead only saves time: the load that needs the model says what is wrong with it.
        }
    }

private:
    Pool& PoolOf(const std::string& prefabPath) {
        if (!_pools.Contains(prefabPath)) {
            const Engine::Template prefab(prefabPath);
            if (!prefab || !prefab.Exists())
                throw Engine::Error("无效预制体路径：" + prefabPath);
            _pools[prefabPath] = Pool({.name = prefab.Name(),
                                       .singlePoolPrefab = prefab,
                                       .multiPoolPrefabs = {},
                                       .size = kInitialModelPoolSize,
                                       .objectsContainer = _container});
        }
        return _pools[prefabPath];
    }

    void MakeOneLater() {
        // _isMaking means that a run is already waiting, so many announcements in one frame still
        // lead to one copy in the next.
        if (!std::exchange(_isMaking, true))
            Engine::NextTime(Engine::Phase::Update, {this, [this] { MakeOne(); }});
    }

    // One copy a frame, so that no frame pays for many.
    void MakeOne() {
        // Cleared first, or the MakeOneLater below would take this run for a waiting one and the
        // chain would end after one copy. With 5 owed and 2 idle, three runs add a copy each, and
        // a fourth finds nothing to do and stops.
        _isMaking = false;
        for (const auto& [path, owed] : _owed)
            if (Pool& pool = PoolOf(path); pool.IdleCount() < owed) {
                pool.AddIdle();
                MakeOneLater();
                return;
            }
    }

    Ref<SceneObject> _container = SceneObject::Create("ActorModelPoolObjContainer");
    Engine::OrderedMap<std::string, Pool> _pools;
    /// How many copies of each model are to be taken before long, for the frame that takes them all at once.
    Engine::OrderedMap<std::string, int> _owed;
    /// The models whose files have been asked for ahead.
    std::unordered_set<std::string> _readAhead;
    bool _isMaking = false;
};

// An overlay for this actor and animation replaces the default list entirely, even when it is
// empty. The result refers to the configuration's own list, whose address ShowEffects compares.
const std::vector<ActorAnimEffect>& EffectsOf(const ActorAnim& anim, int actorId) {
    const auto* overlays = GameConfig::Instance().ActorOverlayAnimEffect.Find(actorId);
    const auto* overlay = overlays ? overlays->Find(anim.Name) : nullptr;
    return overlay ? *overlay : anim.DefaultEffectList;
}

} // namespace

void ActorModel::Load(const std::string& prefabPath, SceneObject& owner) {
    ModelPools& pools = Engine::RunState<ModelPools>();
    // Taken before the old model is touched, so that a path without a prefab throws and leaves the
    // character with the body it had.
    const Ref<SceneObject> model = pools.Take(prefabPath);
    // The effects hang on the old model's slots, so they must go back to their pool before that
    // model does. The remembered slots belong to it as well.
    ClearEffects();
    _slots.clear();
    if (_object)
        pools.GiveBack(*_object);

    _path = prefabPath;
    _object = model;
    model->SetParent(owner);
    model->SetLocalPosition(Engine::Vec3(0));
    model->SetLocalRotation(Engine::kNoRotation);
    // A model may have either animator, and the one it lacks is empty, which is why every use
    // checks first.
    _gpuAnimator = model->GetComponentInChildren<Character>();
    _meshAnimator = model->GetComponentInChildren<Engine::SkeletalPlayer>();
}

void ActorModel::MakeAhead(const std::string& prefabPath) {
    Engine::RunState<ModelPools>().MakeAhead(prefabPath);
}

void ActorModel::LoadAhead(const std::string& prefabPath) {
    Engine::RunState<ModelPools>().LoadAhead(prefabPath);
}

void ActorModel::Play(const ActorAnim& anim, int actorId, float speed, std::optional<bool> isLoop) {
    if (_gpuAnimator)
        _gpuAnimator->PlayAnim(anim.Name, isLoop, speed, false);
    if (_meshAnimator) {
        _meshAnimator->Play(anim.Name);
        _meshAnimator->speed = speed;
    }
    // Comes after the animators, but does not depend on them: a model without either still shows
    // its effects.
    ShowEffects(EffectsOf(anim, actorId));
}

void ActorModel::SetSkeletalSpeed(float speed) {
    if (_meshAnimator)
        _meshAnimator->speed = speed;
}

void ActorModel::Advance(float seconds) {
    // Only this animator is stepped by hand, so zero seconds does not hold a skeletal player
    // still.
    if (_gpuAnimator)
        _gpuAnimator->ManualUpdate(seconds);
}

void ActorModel::ShowEffects(const std::vector<ActorAnimEffect>& effects) {
    // Lists are compared by address, not by content. Playing the same entry again leaves its
    // effects running instead of restarting them.
    if (_effects == &effects || !_object)
        return;
    ClearEffects();
    _effects = &effects;
    for (const ActorAnimEffect& effect : effects) {
        const Ref<SceneObject> slot = FindSlot(effect.SlotName);
        for (const Engine::Template& asset : effect.AssetList) {
            if (!slot || !asset)
                continue;
            const Ref<SceneObject> object = PrefabPool::Instantiate(asset, slot);
            // A zero shift leaves the object where Instantiate put it.
            if (effect.ShiftingPosition != Engine::Vec3(0))
                object->SetLocalPosition(effect.ShiftingPosition);
            _effectObjects.push_back(object);
        }
    }
}

void ActorModel::ClearEffects() {
    // Effects are pooled too, so they are returned and not destroyed. Clearing _effects lets the
    // same list be shown again.
    for (const Ref<SceneObject>& object : _effectObjects)
        PrefabPool::ReturnToPool(object);
    _effectObjects.clear();
    _effects = nullptr;
}

// Slots that were found are remembered until the next Load, which saves searching the model's tree
// again. A missing one is not, so it is searched for and reported each time.
Ref<SceneObject> ActorModel::FindSlot(const std::string& slotName) {
    for (const auto& [name, slot] : _slots)
        if (name == slotName)
            return slot;
    Ref<SceneObject> slot = _object->FindDescendant(slotName);
    // A model that bones move carries its sockets as the bones themselves.
    constexpr std::string_view kSocketPrefix = "BoneSocket_";
    // For example, "BoneSocket_Head" is looked for as "Head" once the full name has not been
    // found.
    if (!slot && slotName.starts_with(kSocketPrefix))
        slot = _object->FindDescendant(slotName.substr(kSocketPrefix.size()));
    if (slot)
        _slots.emplace_back(slotName, slot);
    else
        Engine::Log::Warning("模型[ " + _object->Name() + " ]缺少[ " + slotName + " ]插槽！");
    return slot;
}

} // namespace Gaolwick
