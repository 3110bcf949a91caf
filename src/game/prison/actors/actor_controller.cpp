/*
 * Runs a character from the pool to its return: Init binds the row, loads the model and starts the
 * machine, and OnDisable undoes what the next user must not inherit. In a live step the machine
 * runs first and asks for animations through PlayAnim, then ApplyAnim passes a settled request to
 * the model, which is advanced last. A prison event bypasses this path: it blocks the machine and
 * ApplyAnim, and plays its pose on the model directly. The pools and the list of enabled
 * characters are run state shared by all characters.
 */
#include "game/prison/actors/actor_controller.h"

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/config/table_manager.h"
#include "game/features/quests/events/prison_event_config.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/actor_messages.h"
#include "game/framework/pools/pool.h"
#include "game/framework/time/update_manager.h"
#include "game/presentation/crowd/actor_shadows_manager.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/level/game_level_manager.h"

#include <utility>

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::SceneObject;

constexpr int kInitialPoolSize = 10;
// A character above this height was placed by mistake, and is put on the ground.
constexpr float kHighestSpawn = 3;

// The angry face each other, and those who lie must stay in line with their bed, whichever way it stands.
bool KeepsHeading(PrisonEventShowType type) {
    return type == PrisonEventShowType::Angry || type == PrisonEventShowType::Nightmare ||
           type == PrisonEventShowType::Ill;
}

// OnEnable appends and OnDisable erases, so loops that may disable a character must not iterate
// over this list directly.
struct EnabledActors {
    std::vector<Ref<ActorController>> list;
};

// One pool for each template address. The container is kept across scenes, so the pooled
// characters outlast the scene in which they were made.
class ActorPools : public Engine::Referable {
public:
    ActorPools() {
        _container->KeepAcrossScenes();
        GameLevelManager::LeaveGameLevelPreEvent().Add(this, &ActorPools::ReturnEverything);
    }

    Ref<SceneObject> Take(const Engine::Template& prefab) {
        if (!_pools.Contains(prefab.Address()))
            _pools[prefab.Address()] = Pool({.name = "Actor_" + prefab.Name(),
                                             .singlePoolPrefab = prefab,
                                             .multiPoolPrefabs = {},
                                             .size = kInitialPoolSize,
                                             .objectsContainer = _container});
        return _pools[prefab.Address()].GetPooledObject();
    }

private:
    void ReturnEverything() {
        for (auto& [address, pool] : _pools)
            pool.ReturnToPoolEverything(true);
    }

    Ref<SceneObject> _container = SceneObject::Create("ActorPoolsObjContainer");
    Engine::OrderedMap<std::string, Pool> _pools;
};

} // namespace

ActorController::ActorController() {
    Fsm.AddState("Disable");
}

Ref<SceneObject> ActorController::TakeFromPool(const Engine::Template& actorPrefab) {
    return Engine::RunState<ActorPools>().Take(actorPrefab);
}

const std::vector<Ref<ActorController>>& ActorController::Actors() {
    return Engine::RunState<EnabledActors>().list;
}

const ActorAnim& ActorController::Anim(std::string_view animKey) {
    return GameConfig::Instance().AllActorAnim.At(std::string(animKey));
}

void ActorController::Init(int actorId) {
    _actorData = &TableManager::TbActor().GetById(actorId);
    _actorId = actorId;
    // Only a height above the limit is corrected: 3 stays, 3.5 becomes 0.
    if (const Engine::Vec3 position = Position(); position.y > kHighestSpawn)
        Object().SetPosition({position.x, 0, position.z});
    LoadModel(_actorData->Type->PrefabPath);
    FsmInit();
    // Announced last, so that listeners find the row bound and FsmInit done.
    Messages::OnNewActor.Broadcast(this);
}

const Actor& ActorController::ActorData() const {
    if (!_actorData)
        throw Engine::Error("the character \"" + Object().Name() + "\" has not been given a row of the actor table");
    return *_actorData;
}

void ActorController::StartMachine(std::shared_ptr<Engine::State> machine) {
    Fsm.SetStartState("Start");
    Fsm.AddState("Start", std::move(machine));
    Fsm.Init();
}

void ActorController::LoadModel(const std::string& prefabPath) {
    // An inactive character keeps its old model and path, so a later call with the same new path
    // still loads it.
    if (prefabPath == _model.Path() || !Object().IsActiveInHierarchy())
        return;
    _model.Load(prefabPath, Object());
    // The new model has not played anything yet. Forgetting what was applied makes ApplyAnim see a
    // change and play the current animation again.
    _currentApplyAnim = nullptr;
}

void ActorController::PlayAnim(std::string_view animKey, std::optional<float> overridePlaySpeed) {
    const ActorAnim* anim = GameConfig::Instance().AllActorAnim.Find(std::string(animKey));
    if (!anim)
        Engine::Log::Warning("不存在的动画！查看GameConfig中[所有Actor动画]项 animKey：" + std::string(animKey));
    PlayAnim(anim ? *anim : AnimIdle(), overridePlaySpeed);
}

// Only records the request and sets the speed; the animation itself waits for ApplyAnim. The entry
// is kept by address, so it must outlive its use here.
void ActorController::PlayAnim(const ActorAnim& anim, std::optional<float> overridePlaySpeed) {
    if (_isOnPlayAnim)
        return;
    _currentAnim = &anim;
    // OnPlayAnim may itself ask for an animation. The flag makes that inner call return at once,
    // which prevents endless recursion.
    _isOnPlayAnim = true;
    Engine::Guarded("OnPlayAnim", [this] { OnPlayAnim(); });
    _isOnPlayAnim = false;
    _animSpeed = overridePlaySpeed.value_or(anim.PlaySpeed);
    _model.SetSkeletalSpeed(_animSpeed);
}

// The first call after a change only notes it, and the next plays it if the request still stands.
// Say Walk is playing, Idle is asked for in one step and Walk again in the next: each of these
// calls sees a change, the third plays Walk, and Idle never reaches the model. A request for the
// same entry does not restart it.
void ActorController::ApplyAnim(std::optional<bool> isLoop) {
    if (_isInEventFocus)
        return;
    if (std::exchange(_currentApplyAnim, _currentAnim) != _currentAnim)
        _isApplyDue = true;
    else if (std::exchange(_isApplyDue, false) && _currentAnim)
        _model.Play(*_currentAnim, _actorId, _animSpeed, isLoop);
}

std::string_view ActorController::CurrentAnim() const {
    return _currentAnim ? std::string_view(_currentAnim->Name) : std::string_view();
}

void ActorController::StopAgent(bool isStopped) {
    if (std::exchange(_isAgentStopped, isStopped) != isStopped)
        _agent->isStopped = isStopped;
}

void ActorController::OnStartManualUpdate() {
    // Lets the agent go on after a standstill, unless an event still holds the character.
    StopAgent(_isInEventFocus);
}

void ActorController::ManualUpdate() {
    // An event freezes the machine only; the model below is still advanced, so the pose keeps
    // moving.
    if (!_isInEventFocus && Fsm.IsActive())
        Fsm.OnLogic();
    ShowShadow();
    ApplyAnim();
    _model.Advance(Engine::Time::Delta());
}

void ActorController::OnStopManualUpdate() {
    StopAgent(true);
    ShowShadow();
    // Zero seconds holds the pose still while the prison is stopped, except for those in an event.
    _model.Advance(_isInEventAnimation ? Engine::Time::Delta() : 0);
}

void ActorController::EnterEvent(PrisonEventShowType type) {
    const PrisonEventConfig& config = PrisonEventConfig::Instance();
    // Looked up before anything is changed, so a missing entry throws and leaves the character as
    // it was.
    const ActorAnim& pose = Anim(config.EventShowDic.At(type).first);
    // The pose replaces what the model was playing. After the event, ApplyAnim must see a change,
    // or the behaviour's animation would not come back.
    _currentApplyAnim = nullptr;
    _isInEventFocus = true;
    _isInEventAnimation = true;
    StopAgent(true);
    if (!KeepsHeading(type)) {
        const float* yaw = config.EventShowActionRotationYDic.Find(type);
        Object().SetEulerAngles({0, yaw ? *yaw : 0, 0});
    }
    _model.Play(pose, _actorId, 1, true);
}

void ActorController::ExitEvent() {
    // The agent may go on only if the simulation is running; otherwise OnStartManualUpdate
    // releases it later.
    StopAgent(!UpdateManager::Instance()->IsAiSimulation());
    _isInEventFocus = false;
    _isInEventAnimation = false;
}

float ActorController::GetMoveSpeed() const {
    return ActorData().Type->Speed;
}

void ActorController::OnCreate() {
    _agent = Object().GetOrAddComponent<Engine::NavMeshAgent>();
    // The agent must not move or turn the object by itself; that is left to the character's own
    // code.
    _agent->updatePosition = false;
    _agent->updateRotation = false;
    WorldUi = GetComponent<ActorWorldUi>();
}

void ActorController::OnEnable() {
    Engine::RunState<EnabledActors>().list.push_back(this);
}

void ActorController::OnDisable() {
    _currentApplyAnim = nullptr;
    if (Engine::IsQuitting())
        return;
    // Empty references are swept out along with this character.
    std::erase_if(Engine::RunState<EnabledActors>().list,
                  [this](const auto& other) { return !other || other == this; });
    // The machine is built with kNeedsExitTime, so the change is forced in order not to wait for
    // the current state to finish.
    Fsm.RequestStateChange("Disable", Engine::kForced);
    // Whoever is made of this object next must not inherit an event's hold.
    _isInEventFocus = false;
    _isInEventAnimation = false;
    StopAgent(false);
    // Sent last, when the character is off the list and the event flags are cleared.
    Messages::OnActorDisable.Broadcast(this);
}

void ActorController::ShowShadow() const {
    // The machine runs earlier in the same step and may have deactivated the character, who must
    // then cast no shadow.
    if (_currentAnim && _currentAnim->IsShowShadow && IsActiveAndEnabled())
        ActorShadowsManager::Instance()->Show(Position());
}

} // namespace Gaolwick
