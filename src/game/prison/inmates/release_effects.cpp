/*
 * Turns a finished release into short routines that run side by side on this component, so no
 * caller waits for them. One call plays the burst and sends a citizen walking, first over the
 * walkable ground and then along a path; others fly cash and experience after a short delay. A
 * release paid out of sight first polls for the main screen and then uses the same two flights.
 * The walkers are shared state: they are listed in _allCitizen until they finish, and OnDestroy
 * hides those still on their way.
 */
#include "game/prison/inmates/release_effects.h"

#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/motion/path_mover.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/render/camera.h"
#include "engine/scene/scenes.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/pools/prefab_pool.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/prison/actors/citizen_controller.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {
namespace {

using Engine::Ref;
using Engine::WaypointPath;

constexpr float kFxSeconds = 2;
constexpr float kRewardDelay = 0.25f;
constexpr float kStoppingDistance = 0.05f;
/// This near to the road, a citizen leaves the prison's walkable ground and follows it.
constexpr float kJoinPathDistance = 2;

Ref<WaypointPath> RandomLeavePath() {
    std::vector<Ref<WaypointPath>> paths = WaypointPath::All();
    // The match is by substring, so a path object named "CitizenLeave_2" would count too. Pick is
    // reached only with at least one path left.
    std::erase_if(paths,
                  [](const auto& path) { return path->Object().Name().find("CitizenLeave") == std::string::npos; });
    return paths.empty() ? nullptr : Engine::Random::Pick(paths);
}

Engine::Vec2 OnScreen(const Engine::Vec3& position) {
    return Engine::Camera::Main()->WorldToScreenPoint(position);
}

} // namespace

void ReleaseEffects::PlayCitizenLeaveEffect(const PrisonerController& prisoner) {
    // Started before the path is looked up, so the burst shows even where nobody can walk out.
    Start(PlayReleaseFx(prisoner.Position()));
    const Ref<WaypointPath> path = RandomLeavePath();
    if (!path)
        return;

    const auto citizen = ActorController::GetNewActor<CitizenController>(GameConfig::Instance().CitizenActorPrefab);
    citizen->Object().SetRotation(prisoner.Object().Rotation());
    citizen->Object().SetLocalScale(prisoner.Object().LocalScale());
    citizen->Agent().Warp(prisoner.Position());
    citizen->LoadModel(prisoner.PrisonerData().CitizenPrefabPath);
    citizen->PlayAnim(ActorController::AnimWalk());
    _allCitizen.push_back(citizen);
    // The speed is read now and handed over as a number, so the walk doesn't depend on the
    // prisoner after this call.
    Start(WalkAway(citizen, path, prisoner.GetWalkSpeed()));
}

// The lease runs out when the prison is left, which takes every character back.
Engine::Routine ReleaseEffects::WalkAway(Engine::Lease<CitizenController> citizen, Ref<WaypointPath> path,
                                         float speed) {
    const Engine::Vec3 road = path->Points().front();
    Engine::NavMeshAgent& agent = citizen->Agent();
    agent.speed = speed;
    // Far smaller than kJoinPathDistance, so the agent is not yet stopping at its goal when the
    // path takes over.
    agent.stoppingDistance = kStoppingDistance;
    agent.updatePosition = true;
    agent.updateRotation = true;
    agent.SetDestination(road);
    // Walking ends when the lease runs out, the agent has no path, or the road is near: at 2.3
    // from the first point he walks on, at 1.9 he is handed over. The lease is tested first
    // because agent belongs to the citizen and must not be touched after him.
    while (citizen && agent.HasPath() && glm::distance(citizen->Position(), road) > kJoinPathDistance)
        co_await Engine::NextFrame();
    if (!citizen)
        co_return;
    // Clears the agent's route before the mover starts, so that two components don't steer him at
    // once.
    agent.ResetPath();

    const auto mover = citizen->Object().GetOrAddComponent<Engine::PathMover>();
    mover->speed = speed;
    mover->moveToPath = true;
    mover->StartMove(*path);
    while (citizen && mover->IsMoving())
        co_await Engine::NextFrame();

    if (citizen)
        citizen->Object().SetActive(false);
    // Drops the leases that have run out, whoever held them, so the list doesn't grow with each
    // release.
    std::erase_if(_allCitizen, [](const auto& other) { return !other; });
}

// The position is taken by value because the routine outlives the call that started it.
Engine::Routine ReleaseEffects::PlayReleaseFx(Engine::Vec3 position) {
    const Ref<Engine::SceneObject> effect =
        PrefabPool::Instantiate(GameConfig::Instance().PrisonerReleaseFX, Object(), false);
    effect->SetPosition(position);
    effect->SetActive(true);
    co_await Engine::RealSeconds(kFxSeconds);
    PrefabPool::ReturnToPool(effect);
}

// The screen point is fixed here, before the delay, so a camera that moves meanwhile doesn't shift
// the start of the flight.
void ReleaseEffects::FlyCash(int amount, const Engine::Vec3& from) {
    Start(WaitForReward(amount, OnScreen(from)));
}

void ReleaseEffects::FlyExp(int amount, const Engine::Vec3& from) {
    Start(WaitForExpReward(amount, OnScreen(from)));
}

Engine::Routine ReleaseEffects::WaitForReward(int amount, Engine::Vec2 screenPoint) {
    co_await Engine::RealSeconds(kRewardDelay);
    FlyItemManager::Instance()->FlyFromScreenPoint(FlyItemType::Cash, screenPoint, amount,
                                                   &FlyItemManager::AnnounceCash);
}

Engine::Routine ReleaseEffects::WaitForExpReward(int amount, Engine::Vec2 screenPoint) {
    co_await Engine::RealSeconds(kRewardDelay);
    FlyItemManager::Instance()->FlyExpScreenPoint(GainExpEffectType::Weak, screenPoint, amount,
                                                  &FlyItemManager::AnnounceExp);
}

void ReleaseEffects::ShowWhenInView(int cash, int exp, const Engine::Vec3& from) {
    Start(WaitForView(cash, exp, from));
}

// Polls once a frame with no time limit. The world position is kept until the view is clear, so
// FlyCash projects it with the camera as it stands then.
Engine::Routine ReleaseEffects::WaitForView(int cash, int exp, Engine::Vec3 from) {
    const auto isInView = [] {
        return !Engine::Scenes::FindObject("SplashCanvas") && UIManager::Instance()->IsMainScreenTopmost() &&
               UIManager::Instance()->IsPageOpen(UIPageID::MainPage) &&
               UIManager::Instance()->IsPageOpen(UIPageID::MainInfoBarPage);
    };
    while (!isInView())
        co_await Engine::NextFrame();
    Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageResourceData>(
        MainPageResourceType::Cash, cash, Loc::GetText("ui_prisoner_out"), kFeedPriority));
    FlyCash(cash, from);
    // Cash is announced whatever its amount, experience only above 0: with 500 and 0 there is one
    // feed entry and one flight.
    if (exp > 0) {
        Messages::OnMainPageInfo.Broadcast(std::make_shared<MainPageExpData>(exp));
        FlyExp(exp, from);
    }
}

void ReleaseEffects::OnDestroy() {
    if (Engine::IsQuitting())
        return;
    // A walker may have finished or been taken back already, so each lease is tested before use.
    for (const auto& citizen : _allCitizen)
        if (citizen)
            citizen->Object().SetActive(false);
}

} // namespace Gaolwick
