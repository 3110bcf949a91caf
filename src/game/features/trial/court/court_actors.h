// The court's people: the judge and his counsellor, the court jailers and the litigants. They are not simulated: the
// court moves them along authored walks in fixed times, and they take the poses that it gives them.
#pragma once

#include "engine/motion/path_mover.h"
#include "engine/tasks/routine.h"
#include "game/features/trial/trial_types.h"
#include "game/prison/actors/actor_controller.h"

#include <functional>

namespace Gaolwick {

class Character;
class WUI_TrialActorName;

class CommonActorController : public ActorController {
public:
    bool IsEnterCinematicProcessing = false;
    bool IsExitCinematicProcessing = false;

    void Init(int actorId) override;
    Engine::PathMover& Mover();
    /// Follows the path in that time, walking to its start first if asked, and then calls `onEnd` once.
    void Walk(const Engine::WaypointPath& path, float seconds, bool moveToPath, bool reverse,
              std::function<void()> onEnd);
    void StopWalking();
    void TeleportToPos(const Engine::SceneObject& target);
    /// Straight to a point in that time, turning to the way it goes, then idle. Nothing for a point at hand.
    Engine::Routine MoveTo(Engine::Vec3 target, float seconds);
    Engine::Routine AlignWith(Engine::Quat target, float seconds);
    Engine::Routine MoveToAndAlign(Engine::Ref<Engine::SceneObject> target, float moveSeconds, float alignSeconds);
    /// Calls the action after that long, unless the actor has gone back to its pool by then.
    void WaitAnd(std::function<void()> action, float seconds);
    /// Goes back to the pool.
    void DisableSelf();
    /// Fades the actor in from nothing or out to nothing over that time, tinted with the night's colour; the actor's
    /// own look comes back at the end, and at once with no time.
    Engine::Routine Fade(bool isIn, float time);
    void SetAlpha(float value);

protected:
    void OnUpdate() override;

private:
    Engine::Routine WaitThen(std::function<void()> action, float seconds);
    Engine::Ref<Character> Figure() const;

    std::function<void()> _onWalkEnd;
};

/// The judge, or his counsellor: they walk to their seats, and sit or write.
class TrialFixedActorController final : public CommonActorController {
public:
    enum class ActorType { OrvDaRen, Pellith };
    static constexpr float ActorOrvToLobbySec = 29;
    static constexpr float ActorPellithToLobbySec = 26;

    void InitData(ActorType actor, Engine::Ref<Engine::WaypointPath> pathToLobby,
                  Engine::Ref<Engine::SceneObject> transInLobby);
    void StartEnterCinematic(std::function<void()> onFinish);
    /// Along another way in, in another time: the guide's staged first opening.
    void StartTutorialEnterCinematic(Engine::Ref<Engine::WaypointPath> tutorialEnterPath, float time,
                                     std::function<void()> onFinish);
    void StartExitCinematic();
    void StopCinematicAndToPosCut();
    bool IsJudge() const { return _actorType == ActorType::OrvDaRen; }

private:
    float WalkSeconds() const {
        return _actorType == ActorType::OrvDaRen ? ActorOrvToLobbySec : ActorPellithToLobbySec;
    }
    std::string_view SeatedAnim() const { return _actorType == ActorType::OrvDaRen ? "Chair" : "Write"; }

    ActorType _actorType = ActorType::OrvDaRen;
    Engine::Ref<Engine::WaypointPath> _pathToLobby;
    Engine::Ref<Engine::SceneObject> _transInLobby;
};

/// A court jailer: he walks to his post and stands guard, and leads the convicted away.
class TrialJailerActorController final : public CommonActorController {
public:
    static constexpr float JailerToLobbySec = 16;

    void InitData(Engine::Ref<Engine::WaypointPath> pathToLobby, Engine::Ref<Engine::SceneObject> transInLobby);
    void StartEnterCinematic(std::function<void()> onFinish);
    void StartExitCinematic();
    void StopCinematicAndToPosCut();
    Engine::Routine CaptureLitigant(Engine::Ref<class TrialLitigantActorController> captured,
                                    Engine::Ref<Engine::WaypointPath> capturePath);

private:
    void EnterLobby();

    Engine::Ref<Engine::WaypointPath> _pathToLobby;
    Engine::Ref<Engine::SceneObject> _transInLobby;
    std::function<void()> _onEnterFinish;
};

/// Somebody who has come to the court with a case: he beats the drum, queues, kneels at the bar and leaves.
class TrialLitigantActorController final : public CommonActorController {
public:
    static constexpr float LitigantToDrumSec = 23;
    static constexpr float HitDrumLast = 1;
    static constexpr float MoveToLobbySec = 3.5f;
    static constexpr float MoveToSlotSec = 1.3f;
    static constexpr float LitigantLeaveSceneSec = 26;

    int CaseID = 0;
    bool IsVitalCase = false;
    int ActorID = 0;
    std::optional<int> QueueNumber;

    void InitData(int caseId, bool isVital, const CaseActorInfo& actor, Engine::Ref<Engine::WaypointPath> pathToLobby);
    /// The way along the street to the drum, then the drum, the queue's path and the slot.
    void StartEnterCinematic(std::function<void()> onFinish, std::optional<float> overrideToDrumSec = std::nullopt);
    /// The guide's staged opening: from the drum along the queue's path when asked, else straight to the slot.
    void TutorialMoveToLobby(bool moveToPath, std::function<void()> onFinish);
    /// From the start of the queue's path, for one who joins while the court sits.
    void JoinMidwayCinematic();
    void StopCinematicAndToPosCut();
    Engine::Routine OutQueueToFront(Engine::Ref<Engine::SceneObject> target);
    void InitInCaseData();
    void ResetTalkAnim();
    void SetInCaseTalkAnim(TrialActorAnim talkAnim);
    static std::string_view GetTrialAnimKey(TrialActorAnim animType);
    void StartExitCinematic();
    void BeCaptureLeave(const Engine::WaypointPath& path, float seconds);

    /// Shows the name over the left or the right shoulder, or hides it.
    void SetNameUIActive(bool bValue, bool isLeft);
    void DisposeActorName();
    Engine::Ref<class WUI_TrialActorName> ActorName() const { return _wuiActorName; }

private:
    void MoveToLobby();
    void GotoPosInQueue();
    void TakeActorName(std::string_view name);

    Engine::Ref<Engine::SceneObject> NameUIRootLeft;
    Engine::Ref<Engine::SceneObject> NameUIRootRight;
    Engine::Ref<WUI_TrialActorName> _wuiActorName;

    Engine::Ref<Engine::WaypointPath> _pathToLobby;
    std::function<void()> _onEnterFinish;
    TrialActorAnim _defaultAnim = TrialActorAnim::Default;

    FIELDS(NameUIRootLeft, NameUIRootRight)
};

} // namespace Gaolwick
