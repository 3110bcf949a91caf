/*
 * Moves the court's people along authored paths in fixed times and sets their poses. A long walk
 * goes to the path mover with one callback for its end, and these callbacks chain the stages: a
 * litigant goes from street to drum, to the queue's path, to a slot. Short moves, turns, waits and
 * fades are coroutines that give up once the actor is inactive in the hierarchy. The court reads
 * IsEnterCinematicProcessing to see who is still on the way, so the flag is cleared before the
 * finish callback runs. InitData has to come before the cinematics, which use the paths and places
 * stored by it.
 */
#include "game/features/trial/court/court_actors.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/features/trial/court/trial_actor_name.h"
#include "game/features/trial/court/trial_court.h"
#include "game/features/trial/trial_config.h"
#include "game/features/trial/trial_manager.h"
#include "game/framework/assets/ui_config.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/presentation/crowd/character.h"
#include "game/prison/actors/world_ui/world_ui.h"

namespace Gaolwick {

REGISTER_COMPONENT(TrialFixedActorController);
REGISTER_COMPONENT(TrialJailerActorController);
REGISTER_COMPONENT(TrialLitigantActorController);

namespace {

// MoveTo does nothing below this distance, as it normalizes the direction and a vector of no
// length has none.
constexpr float kNear = 0.01f;
// Wider than kNear, so a move that MoveToAndAlign lets through is long enough for MoveTo to carry
// out.
constexpr float kAtPlace = 0.05f;
constexpr float kTurnSeconds = 0.15f;
// Serves both as the length of the turn at the end of a walk and as the wait before the pose, so
// the pose begins as the turn ends.
constexpr float kAlignSeconds = 0.3f;
constexpr float kSlotTurnSeconds = 0.2f;
constexpr float kCaptureApproachSeconds = 3.2f;
// The convict and the jailer behind him take the same time for the path, so the start delay of
// kFollowDelay keeps the jailer in the rear.
constexpr float kCaptureSeconds = 8;
constexpr float kFollowDelay = 0.2f;
constexpr float kCaptureGap = 0.1f;

} // namespace

void CommonActorController::Init(int actorId) {
    ActorController::Init(actorId);
    // DisableSelf ends a walk without touching these flags, and a pooled actor is used again. An
    // enter flag left set would make the court count him as still on the way.
    IsEnterCinematicProcessing = false;
    IsExitCinematicProcessing = false;
    // A fade that was cut short when the actor last went back to its pool.
    if (const Engine::Ref<Character> figure = Figure())
        figure->SetLook(nullptr);
}

void CommonActorController::OnUpdate() {
    ManualUpdate();
}

// The path mover is added on first use, so the prefab need not carry one.
Engine::PathMover& CommonActorController::Mover() {
    return *Object().GetOrAddComponent<Engine::PathMover>();
}

// Takes the place of a walk in progress: the old handler is removed and the old callback
// overwritten, so a walk that is overtaken does not report its end.
void CommonActorController::Walk(const Engine::WaypointPath& path, float seconds, bool moveToPath, bool reverse,
                                 std::function<void()> onEnd) {
    Engine::PathMover& mover = Mover();
    mover.MovementEnd.RemoveAll(this);
    mover.duration = seconds;
    mover.moveToPath = moveToPath;
    mover.reverse = reverse;
    _onWalkEnd = std::move(onEnd);
    mover.MovementEnd.Add(this, [this] {
        // The handler unhooks itself and empties _onWalkEnd before the call, because the callback
        // may start the next walk at once, as the jailer's does after a capture. Cleared
        // afterwards, the new walk would lose its own handler and callback.
        Mover().MovementEnd.RemoveAll(this);
        if (const auto onEnd = std::exchange(_onWalkEnd, nullptr))
            onEnd();
    });
    PlayAnim("Walk");
    mover.StartMove(path);
}

// Drops the end callback without calling it, so whoever stops a walk must also do what its end
// would have done, such as clearing the enter flag. Turns and waits begun with Start are not ended
// here.
void CommonActorController::StopWalking() {
    Engine::PathMover& mover = Mover();
    mover.MovementEnd.RemoveAll(this);
    mover.Stop();
    _onWalkEnd = nullptr;
}

void CommonActorController::TeleportToPos(const Engine::SceneObject& target) {
    Object().SetPosition(target.Position());
    Object().SetRotation(target.Rotation());
}

// A move ends where it stands once the actor has gone back to its pool.
Engine::Routine CommonActorController::MoveTo(Engine::Vec3 target, float seconds) {
    const Engine::Vec3 start = Object().Position();
    const Engine::Vec3 direction = target - start;
    // A point at hand leaves the pose and the rotation as they are, too.
    if (glm::length(direction) < kNear)
        co_return;
    const Engine::Quat startRotation = Object().Rotation();
    // Height is left out of the facing, so the actor stays upright when the target lies higher or
    // lower.
    const Engine::Quat facing = Engine::LookRotation(glm::normalize(Engine::Vec3{direction.x, 0, direction.z}));
    PlayAnim("Walk");
    for (float elapsed = 0; elapsed < seconds; elapsed += Engine::Time::Delta()) {
        // Tested before the writes, so an actor that has gone back to its pool is no longer moved.
        if (!Object().IsActiveInHierarchy())
            co_return;
        // Worked out from the start and not added up frame by frame, so errors do not gather.
        // Halfway through a move of 1.3 seconds, at 0.65, he stands exactly in the middle.
        Object().SetPosition(start + direction * Engine::Clamp01(elapsed / seconds));
        // The turn has its own clock: at 0.075 seconds it is half done, and from 0.15 on the clamp
        // holds him in the direction of the move for the rest of the way.
        Object().SetRotation(glm::slerp(startRotation, facing, Engine::Clamp01(elapsed / kTurnSeconds)));
        co_await Engine::NextFrame();
    }
    // The loop ends on the first frame past the time, when the last step may still be short of the
    // target. With a time of zero the loop is skipped, nothing is divided by it, and he is put
    // there at once.
    Object().SetPosition(target);
    PlayAnim("Idle");
}

Engine::Routine CommonActorController::AlignWith(Engine::Quat target, float seconds) {
    const Engine::Quat start = Object().Rotation();
    for (float elapsed = 0; elapsed < seconds; elapsed += Engine::Time::Delta()) {
        co_await Engine::NextFrame();
        // The wait comes first in this loop, so the test sees a change made during the frame
        // before the rotation is written.
        if (!Object().IsActiveInHierarchy())
            co_return;
        Object().SetRotation(glm::slerp(start, target, Engine::Clamp01(elapsed / seconds)));
    }
    // Lands on the exact rotation, which the last step of the loop may not have reached. A time of
    // zero turns him at once.
    Object().SetRotation(target);
}

// Accepts a null target, which lets callers pass a queue slot without testing it. An actor already
// in place is not turned either.
Engine::Routine CommonActorController::MoveToAndAlign(Engine::Ref<Engine::SceneObject> target, float moveSeconds,
                                                      float alignSeconds) {
    if (!target || glm::distance(Object().Position(), target->Position()) < kAtPlace)
        co_return;
    co_await MoveTo(target->Position(), moveSeconds);
    // The move took time, so target and actor are tested again. The turn is started and not
    // awaited: this routine ends with the move, and a caller such as OutQueueToFront can set the
    // next pose while the turn goes on.
    if (target && Object().IsActiveInHierarchy())
        Start(AlignWith(target->Rotation(), alignSeconds));
}

// A later walk or cut does not cancel the wait; the action is dropped if the actor is inactive
// when the time is up.
void CommonActorController::WaitAnd(std::function<void()> action, float seconds) {
    Start(WaitThen(std::move(action), seconds));
}

Engine::Routine CommonActorController::WaitThen(std::function<void()> action, float seconds) {
    co_await Engine::Seconds(seconds);
    if (Object().IsActiveInHierarchy() && action)
        action();
}

void CommonActorController::DisableSelf() {
    // Walking stops before the object is switched off, so no end callback is left to run for an
    // actor in the pool. Called from such a callback, it finds nothing left to drop.
    StopWalking();
    Object().SetActive(false);
}

// The model is put under the actor at run time.
Engine::Ref<Character> CommonActorController::Figure() const {
    // Inactive children are searched too, and the result is null while no model is there, so
    // callers test it.
    return Object().GetComponentInChildren<Character>(Engine::Search::IncludeInactive);
}

// Puts the fading material in place of the actor's look. It stays until SetLook gets null, which
// Fade does at its end and Init does for the next use. The alpha of the configured colour is not
// used.
void CommonActorController::SetAlpha(float value) {
    const Engine::Color tint = TrialConfig::Instance().HellFadeColor;
    if (const Engine::Ref<Character> figure = Figure())
        figure->SetLook(Engine::Material::Load(TrialConfig::Instance().Mat_HellFade),
                        {tint.r, tint.g, tint.b, Engine::Clamp01(value)});
}

// A fade that is cut short leaves the fading look on, where it stands.
Engine::Routine CommonActorController::Fade(bool isIn, float time) {
    const float from = isIn ? 0.0f : 1.0f;
    const float to = isIn ? 1.0f : 0.0f;
    for (float elapsed = 0; elapsed < time; elapsed += Engine::Time::Delta()) {
        // Fading out over 2.3 seconds, at 0.575 a quarter of the time has gone and the alpha is 1
        // + 0.25 * -1 = 0.75.
        SetAlpha(from + Engine::Clamp01(elapsed / time) * (to - from));
        co_await Engine::NextFrame();
        if (!Object().IsActiveInHierarchy())
            co_return;
    }
    // The actor's own look returns after a fade out as well, so the caller has to remove the actor
    // then, as FadeOutAndRemove does in the court.
    if (const Engine::Ref<Character> figure = Figure())
        figure->SetLook(nullptr);
}

// The type decides both the walking time and the seated pose, so it must be set before a walk or a
// cut. The place in the lobby is used without a test and may not be null by then.
void TrialFixedActorController::InitData(ActorType actor, Engine::Ref<Engine::WaypointPath> pathToLobby,
                                         Engine::Ref<Engine::SceneObject> transInLobby) {
    _actorType = actor;
    _pathToLobby = std::move(pathToLobby);
    _transInLobby = std::move(transInLobby);
}

void TrialFixedActorController::StartEnterCinematic(std::function<void()> onFinish) {
    StartTutorialEnterCinematic(_pathToLobby, WalkSeconds(), std::move(onFinish));
}

void TrialFixedActorController::StartTutorialEnterCinematic(Engine::Ref<Engine::WaypointPath> tutorialEnterPath,
                                                            float time, std::function<void()> onFinish) {
    IsEnterCinematicProcessing = true;
    // With no tutorial path the usual way in is taken, still in the time that was passed.
    Walk(tutorialEnterPath ? *tutorialEnterPath : *_pathToLobby, time, false, false, [this, onFinish] {
        // Cleared before onFinish, which makes the court look for people still on the way. Done
        // the other way round, the last to arrive would count himself and the opening would not
        // end.
        IsEnterCinematicProcessing = false;
        if (onFinish)
            onFinish();
        PlayAnim("Idle");
        Start(AlignWith(_transInLobby->Rotation(), kAlignSeconds));
        // Runs alongside the turn and lasts as long, so he takes his seated pose when he faces the
        // right way.
        WaitAnd([this] { PlayAnim(SeatedAnim()); }, kAlignSeconds);
    });
}

void TrialFixedActorController::StartExitCinematic() {
    IsExitCinematicProcessing = true;
    // The way out is the way in walked in reverse, in the same time.
    Walk(*_pathToLobby, WalkSeconds(), false, true, [this] {
        IsExitCinematicProcessing = false;
        DisableSelf();
    });
}

// A cut ends the walk in, so that nobody counts as still on the way.
void TrialFixedActorController::StopCinematicAndToPosCut() {
    // This drops the walk's end callback, so onFinish is not called after a cut, and the court
    // settles its own state.
    StopWalking();
    IsEnterCinematicProcessing = false;
    TeleportToPos(*_transInLobby);
    PlayAnim(SeatedAnim());
}

void TrialJailerActorController::InitData(Engine::Ref<Engine::WaypointPath> pathToLobby,
                                          Engine::Ref<Engine::SceneObject> transInLobby) {
    _pathToLobby = std::move(pathToLobby);
    _transInLobby = std::move(transInLobby);
}

void TrialJailerActorController::StartEnterCinematic(std::function<void()> onFinish) {
    IsEnterCinematicProcessing = true;
    // Kept in a member because EnterLobby has two callers: the opening, and the return from a
    // capture.
    _onEnterFinish = std::move(onFinish);
    EnterLobby();
}

// The callback is not cleared after use, so it also runs when he has come back from leading
// somebody away. It may be empty, as after an opening that was cut.
void TrialJailerActorController::EnterLobby() {
    Walk(*_pathToLobby, JailerToLobbySec, false, false, [this] {
        PlayAnim("Idle");
        IsEnterCinematicProcessing = false;
        if (_onEnterFinish)
            _onEnterFinish();
        Start(AlignWith(_transInLobby->Rotation(), kAlignSeconds));
        WaitAnd([this] { PlayAnim("Weiwu"); }, kAlignSeconds);
    });
}

void TrialJailerActorController::StartExitCinematic() {
    IsExitCinematicProcessing = true;
    Walk(*_pathToLobby, JailerToLobbySec, false, true, [this] {
        IsExitCinematicProcessing = false;
        DisableSelf();
    });
}

void TrialJailerActorController::StopCinematicAndToPosCut() {
    StopWalking();
    IsEnterCinematicProcessing = false;
    TeleportToPos(*_transInLobby);
    PlayAnim("Weiwu");
}

// Walks up to the litigant, sends him off along the path, follows shortly after, and then takes
// the way in again to his post. Without a litigant or a path nothing happens.
Engine::Routine TrialJailerActorController::CaptureLitigant(Engine::Ref<TrialLitigantActorController> captured,
                                                            Engine::Ref<Engine::WaypointPath> capturePath) {
    if (!captured || !capturePath)
        co_return;
    Engine::Vec3 direction = Object().Position() - captured->Object().Position();
    // Two people on the same spot give no direction, and normalizing would divide by zero, so the
    // gap is then left out.
    direction = glm::length(direction) <= 0.00001f ? Engine::Vec3{} : glm::normalize(direction);
    // Stops just short of him on the side the jailer came from: with the jailer at x = 5 and the
    // litigant at x = 1, the direction is +1 and the stop is at 1.1.
    co_await MoveTo(captured->Object().Position() + direction * kCaptureGap, kCaptureApproachSeconds);
    // The approach takes over three seconds, in which either of them may have gone.
    if (!Object().IsActiveInHierarchy() || !captured)
        co_return;
    captured->BeCaptureLeave(*capturePath, kCaptureSeconds);
    co_await Engine::Seconds(kFollowDelay);
    if (!Object().IsActiveInHierarchy())
        co_return;
    // Counts him as on the way until EnterLobby's walk is done, which clears the flag.
    IsEnterCinematicProcessing = true;
    Walk(*capturePath, kCaptureSeconds, true, false, [this] { EnterLobby(); });
}

void TrialLitigantActorController::InitData(int caseId, bool isVital, const CaseActorInfo& actor,
                                            Engine::Ref<Engine::WaypointPath> pathToLobby) {
    CaseID = caseId;
    IsVitalCase = isVital;
    ActorID = actor.ActorId;
    // A pooled litigant may still hold the number of his last case. The court sets the new one
    // after this call.
    QueueNumber.reset();
    _pathToLobby = std::move(pathToLobby);
    TakeActorName(actor.ActorName);
}

// The label follows its anchor, and goes back to its pool when the litigant does.
void TrialLitigantActorController::TakeActorName(std::string_view name) {
    // InitData can run twice on one litigant, as for the underworld's cases, and the first label
    // must go back before a second is taken.
    DisposeActorName();
    if (!NameUIRootLeft)
        return;
    const Engine::Ref<Engine::SceneObject> label =
        PrefabPool::Instantiate(UIConfig::Instance().TrialActorName, WorldUI::Instance()->ImageParent());
    _wuiActorName = label ? label->GetComponent<WUI_TrialActorName>() : nullptr;
    // A label object without the expected component is handed straight back, so it is not left
    // lying in the scene.
    if (!_wuiActorName) {
        if (label)
            PrefabPool::ReturnToPool(label);
        return;
    }
    _wuiActorName->Init(NameUIRootLeft, {this, &TrialLitigantActorController::DisposeActorName});
    _wuiActorName->SetData(name);
    // Keeps the name out of sight until SetNameUIActive shows it at the bar.
    _wuiActorName->Collapse();
}

void TrialLitigantActorController::DisposeActorName() {
    // The member is emptied before the label goes back, so a second call, from the label's
    // callback or from TakeActorName, finds null and does not return it twice.
    if (const Engine::Ref<WUI_TrialActorName> label = std::exchange(_wuiActorName, nullptr))
        PrefabPool::ReturnToPool(label->Object());
}

void TrialLitigantActorController::SetNameUIActive(bool bValue, bool isLeft) {
    if (!_wuiActorName)
        return;
    if (!bValue)
        return _wuiActorName->HideAnimated();
    // Init is run again because the label was first hung on the left anchor and may now belong on
    // the right. When hiding, isLeft plays no part.
    _wuiActorName->Init(isLeft ? NameUIRootLeft : NameUIRootRight,
                        {this, &TrialLitigantActorController::DisposeActorName});
    _wuiActorName->ShowAnimated();
}

void TrialLitigantActorController::StartEnterCinematic(std::function<void()> onFinish,
                                                       std::optional<float> overrideToDrumSec) {
    IsEnterCinematicProcessing = true;
    _onEnterFinish = std::move(onFinish);
    const Engine::Ref<Engine::WaypointPath> path = TrialManager::Instance()->Court().GetEnterPathRandom();
    // Without a path the street and the drum are left out, but GotoPosInQueue still calls the
    // finish callback, so the opening does not wait for him.
    if (!path)
        return GotoPosInQueue();
    Walk(*path, overrideToDrumSec.value_or(LitigantToDrumSec), false, false, [this] {
        PlayAnim("Durm");
        // The enter flag stays set through the drumming and the walk that follows; GotoPosInQueue
        // clears it.
        WaitAnd([this] { MoveToLobby(); }, HitDrumLast);
    });
}

void TrialLitigantActorController::MoveToLobby() {
    if (!_pathToLobby)
        return GotoPosInQueue();
    Walk(*_pathToLobby, MoveToLobbySec, true, false, [this] { GotoPosInQueue(); });
}

void TrialLitigantActorController::TutorialMoveToLobby(bool moveToPath, std::function<void()> onFinish) {
    IsEnterCinematicProcessing = true;
    _onEnterFinish = std::move(onFinish);
    if (!moveToPath || !_pathToLobby)
        return GotoPosInQueue();
    Walk(*_pathToLobby, MoveToLobbySec, true, false, [this] { GotoPosInQueue(); });
}

void TrialLitigantActorController::JoinMidwayCinematic() {
    IsEnterCinematicProcessing = true;
    // Nobody waits for a litigant who joins late, and a callback from an earlier use must not run
    // at the end of this walk.
    _onEnterFinish = nullptr;
    if (!_pathToLobby)
        return GotoPosInQueue();
    Walk(*_pathToLobby, MoveToLobbySec, false, false, [this] { GotoPosInQueue(); });
}

// All the ways in end here. The slot is asked for on arrival and not at the start, since the queue
// may have changed on the way.
void TrialLitigantActorController::GotoPosInQueue() {
    StopWalking();
    const Engine::Ref<Engine::SceneObject> slot = TrialManager::Instance()->Court().GetSlotTransInQueue(*this);
    IsEnterCinematicProcessing = false;
    // Taken out before the call, so it runs once for each way in.
    if (const auto onFinish = std::exchange(_onEnterFinish, nullptr))
        onFinish();
    if (slot)
        Start(MoveToAndAlign(slot, MoveToSlotSec, kSlotTurnSeconds));
}

void TrialLitigantActorController::StopCinematicAndToPosCut() {
    StopWalking();
    IsEnterCinematicProcessing = false;
    // Needs the litigant to be on the court's list and the queue to be sorted, or the slot will
    // not be his own. With no slots he stays where he is.
    if (const Engine::Ref<Engine::SceneObject> slot = TrialManager::Instance()->Court().GetSlotTransInQueue(*this))
        TeleportToPos(*slot);
    PlayAnim("Idle");
}

Engine::Routine TrialLitigantActorController::OutQueueToFront(Engine::Ref<Engine::SceneObject> target) {
    co_await MoveToAndAlign(target, 3.3f, kSlotTurnSeconds);
    // Replaces the idle pose in which MoveTo leaves him with the one this case sets for him.
    if (Object().IsActiveInHierarchy())
        ResetTalkAnim();
}

void TrialLitigantActorController::InitInCaseData() {
    // Stays in force when the case has no flow row or the row does not list this actor;
    // GetTrialAnimKey then gives the resting pose on the knees.
    _defaultAnim = TrialActorAnim::Default;
    if (const TrialCaseFlowData* flow = TableManager::TbTrialCaseFlow().GetOrDefault(CaseID)) {
        const auto setting = std::ranges::find(flow->ActorSetting, ActorID, &TrialInCaseLitigantSetting::ActorID);
        if (setting != flow->ActorSetting.end())
            _defaultAnim = setting->DefaultAnim;
    }
}

std::string_view TrialLitigantActorController::GetTrialAnimKey(TrialActorAnim animType) {
    switch (animType) {
    case TrialActorAnim::Idle:
        return "Idle";
    case TrialActorAnim::Kneel:
        return "Kneel";
    case TrialActorAnim::Beated:
        return "Beated";
    default:
        return "Kneel_idle";
    }
}

void TrialLitigantActorController::ResetTalkAnim() {
    PlayAnim(GetTrialAnimKey(_defaultAnim));
}

void TrialLitigantActorController::SetInCaseTalkAnim(TrialActorAnim talkAnim) {
    // Default is not passed on here, as it would give the resting pose Kneel_idle. A speaker
    // without a pose of his own gets one of two others at random.
    if (talkAnim != TrialActorAnim::Default)
        PlayAnim(GetTrialAnimKey(talkAnim));
    else
        PlayAnim(Engine::Random::Range(0, 2) == 0 ? "Kneel_speak" : "Kneel");
}

void TrialLitigantActorController::StartExitCinematic() {
    IsExitCinematicProcessing = true;
    const Engine::Ref<Engine::WaypointPath> path = TrialManager::Instance()->Court().GetExitPathRandom();
    if (!path)
        return DisableSelf();
    Walk(*path, LitigantLeaveSceneSec, true, false, [this] {
        IsExitCinematicProcessing = false;
        DisableSelf();
    });
}

void TrialLitigantActorController::BeCaptureLeave(const Engine::WaypointPath& path, float seconds) {
    Walk(path, seconds, true, false, [this] { DisableSelf(); });
    // Has to follow Walk, which sets the ordinary walking pose itself.
    PlayAnim("Walk_yoke");
}

} // namespace Gaolwick
