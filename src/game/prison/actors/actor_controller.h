// The base of every walking character: its table row, model, animation, navigation agent and root state machine.
//
// Characters come from pools. A manager takes one with `GetNewActor`, places it and calls `Init`, then drives it each
// frame; deactivating its object gives it back and makes all its states exit. Leaving a prison gives back everybody.
#pragma once

#include "engine/machine/state_machine.h"
#include "engine/scene/template.h"
#include "game/config/enums/actor_enums.h"
#include "game/config/enums/quest_enums.h"
#include "game/prison/actors/actor_model.h"

#include <optional>

namespace Engine {
class NavMeshAgent;
}

namespace Gaolwick {

class ActorWorldUi;

/// Whose turn a speech bubble counts towards.
DESCRIBED_ENUM(BubbleActorType, Jailer, Cook, Factotum, Doctor, Prisoner, None);

class ActorController : public Engine::Component {
public:
    /// "Start" holds the kind's own machine, and "Disable" nothing. Triggers for the character are fired here.
    Engine::StateMachine<> Fsm{Engine::kNeedsExitTime};
    Engine::Ref<ActorWorldUi> WorldUi;
    BubbleActorType ActorType = BubbleActorType::Jailer;

    ActorController();

    /// An active character from the pool of that template.
    template <class T>
    static Engine::Ref<T> GetNewActor(const Engine::Template& actorPrefab) {
        return TakeFromPool(actorPrefab)->GetComponent<T>();
    }
    /// Every enabled character, in the order of enabling.
    static const std::vector<Engine::Ref<ActorController>>& Actors();

    /// The entry of `GameConfig::AllActorAnim`. Throws when there is none.
    static const ActorAnim& Anim(std::string_view animKey);
    static const ActorAnim& AnimIdle() { return Anim("Idle"); }
    static const ActorAnim& AnimWalk() { return Anim("Walk"); }
    static const ActorAnim& AnimRun() { return Anim("Run"); }

    /// Binds the row, loads its model, starts the kind's machine and announces the character.
    virtual void Init(int actorId);
    /// Throws before `Init`.
    const Actor& ActorData() const;
    int ActorId() const { return _actorId; }
    Engine::Vec3 Position() const { return Object().Position(); }
    Engine::NavMeshAgent& Agent() const { return *_agent; }
    /// Whether the kind's machine is running.
    bool IsStarted() const { return Fsm.IsIn("Start"); }

    /// Swaps the model. Does nothing for the model that it has, or while the character is inactive.
    void LoadModel(const std::string& prefabPath);
    /// An animation reaches the model at the second `ApplyAnim` after it is asked for, so a state that lasts one frame
    /// does not flicker. An unknown key plays "Idle", with a warning.
    void PlayAnim(std::string_view animKey, std::optional<float> overridePlaySpeed = {});
    /// `anim` must be an entry of the configuration.
    void PlayAnim(const ActorAnim& anim, std::optional<float> overridePlaySpeed = {});
    void ApplyAnim(std::optional<bool> isLoop = {});
    /// The name of the animation last asked for; empty for none.
    std::string_view CurrentAnim() const;

    // The manager calls the first two in each frame in which the prison lives, and the third in the others.
    virtual void OnStartManualUpdate();
    /// Starts reading from memory what a step reads first of this actor's parts, his agent and his model, so that a
    /// loop over many actors can ask for the next one's while it steps this one.
    void PrefetchParts() const {
        _agent.Prefetch();
        _model.Prefetch();
    }
    virtual void ManualUpdate();
    virtual void OnStopManualUpdate();

    /// A prison event freezes the character's behaviour and has it play the event's pose.
    void EnterEvent(PrisonEventShowType type);
    /// Its behaviour goes on, and it stays animated while the prison stands still.
    void EnterEventFight() { _isInEventAnimation = true; }
    void ExitEvent();
    bool IsInEventFocus() const { return _isInEventFocus; }
    bool IsInEventAnimation() const { return _isInEventAnimation; }

    virtual ActorBubbleType GetActorBubbleType() const { return ActorBubbleType::None; }
    virtual PrisonEventTriggerType GetEventStateType() const { return PrisonEventTriggerType::None; }

    // For the move state.
    virtual float GetMoveSpeed() const;
    virtual const ActorAnim& GetMoveAnim() const { return AnimWalk(); }
    virtual void OnEnterMove() {}
    virtual void OnExitMove() {}

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    /// A kind builds its machine here, keeps it, and passes it to `StartMachine`.
    virtual void FsmInit() {}
    void StartMachine(std::shared_ptr<Engine::State> machine);

    /// An animation has been asked for. A `PlayAnim` from inside this is ignored.
    virtual void OnPlayAnim() {}
    /// The entry last asked for, or null.
    const ActorAnim* CurrentAnimInfo() const { return _currentAnim; }

private:
    static Engine::Ref<Engine::SceneObject> TakeFromPool(const Engine::Template& actorPrefab);
    void ShowShadow() const;
    /// Tells the agent only of a change, so that a step in which nothing changed leaves the agent unread.
    void StopAgent(bool isStopped);

    int _actorId = 0;
    const Actor* _actorData = nullptr;
    Engine::Ref<Engine::NavMeshAgent> _agent;
    ActorModel _model;

    const ActorAnim* _currentAnim = nullptr;
    const ActorAnim* _currentApplyAnim = nullptr;
    float _animSpeed = 1;
    bool _isApplyDue = false;
    bool _isOnPlayAnim = false;

    bool _isInEventFocus = false;
    bool _isInEventAnimation = false;
    /// What the agent was last told; nothing else tells it.
    bool _isAgentStopped = false;
};

} // namespace Gaolwick
