/*
 * Runs the fortune god's visit: his walk between patrol points, the widget over him, and the timer
 * that earns red envelopes. Place puts a point at each unlocked room and then adds the manager,
 * whose OnCreate makes the actor and the widget and starts the Patrol routine. The rounds, the
 * timer and the prize weights sit in one Visit held by the run state, which the static methods
 * read without a manager. The number of envelopes is kept by NewYearActivityManager; OnUpdate here
 * only decides when to add one. A click on the widget goes to the current manager, which draws a
 * row by weight and opens the prize page with it.
 */
#include "game/features/festival/cai_shen.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/scene/registry.h"
#include "engine/scene/template.h"
#include "game/commerce/commerce_chance.h"
#include "game/commerce/timed_rewards/new_year_activity_manager.h"
#include "game/commerce/timed_rewards/pages/new_year_pages.h"
#include "game/commerce/timed_rewards/timed_reward_config.h"
#include "game/config/table_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/ui/ui_manager.h"
#include "game/framework/ui/ui_page_id.h"
#include "game/framework/ui/ui_sounds.h"
#include "game/framework/util/list_extensions.h"
#include "game/prison/actors/citizen_controller.h"
#include "game/prison/actors/world_ui/world_ui.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(NewYearPatrolPoint);
REGISTER_COMPONENT(RedEnvelopeWorldUI);
REGISTER_COMPONENT(CaiShenManager);

namespace {

/// What outlives a prison: the points' rounds, the time towards the next envelope and the draw's weights. The
/// manager itself is only known while its prison runs.
struct Visit {
    std::vector<Ref<NewYearPatrolPoint>> allPoints;
    // Points still to be visited in this round. Those already drawn wait in nextNextList until the
    // round is over.
    std::vector<Ref<NewYearPatrolPoint>> nextList;
    std::vector<Ref<NewYearPatrolPoint>> nextNextList;
    Ref<CaiShenManager> current;
    float redEnvelopeTimeCount = 0;
    // Empty until the first manager fills it. The order is that of the envelope table, so an index
    // drawn from it is also a row index.
    std::optional<std::vector<int>> weights;
};

Visit& State() {
    return RunState<Visit>();
}

// Distance from the point, in world units, at which a leg of the walk counts as done.
constexpr float kArrived = 1.0f;
constexpr const char* kLook = "characters/Court_Merchant";
constexpr const char* kWidget = "world_ui/RedEnvelopeWorldUI";
constexpr const char* kLayer = "festival/ChunJie";

void Erase(std::vector<Ref<NewYearPatrolPoint>>& list, const NewYearPatrolPoint* point) {
    // References whose object is gone are dropped along with the given point.
    std::erase_if(list, [point](const Ref<NewYearPatrolPoint>& other) { return !other || other.Get() == point; });
}

} // namespace

// ---- Patrol points ----

void NewYearPatrolPoint::OnCreate() {
    State().allPoints.push_back(this);
    State().nextList.push_back(this);
}

void NewYearPatrolPoint::OnDestroy() {
    Erase(State().allPoints, this);
    const std::size_t before = State().nextList.size();
    Erase(State().nextList, this);
    // An unchanged size means the point was not waiting in this round's list, so it is looked for
    // among the points already drawn.
    if (State().nextList.size() == before)
        Erase(State().nextNextList, this);
}

// Draws without putting back. With points A, B and C, drawing B leaves A and C for this round;
// once both are drawn the lists swap and all three are open again. The last point of one round can
// therefore be the first of the next.
Vec3 NewYearPatrolPoint::NextPatrolPoint() {
    Visit& visit = State();
    const int index = CommerceChance::Range(0, static_cast<int>(visit.nextList.size()));
    if (visit.nextList.empty())
        throw Error("The fortune god has no patrol point");
    const Ref<NewYearPatrolPoint> point = visit.nextList[index];
    visit.nextList.erase(visit.nextList.begin() + index);
    visit.nextNextList.push_back(point);
    // The swap comes after the drawn point was stored, so the new round has at least that point in
    // it.
    if (visit.nextList.empty())
        std::swap(visit.nextList, visit.nextNextList);
    return point->Object().Position();
}

// Leaves the rounds alone: the point picked here still gets its turn in NextPatrolPoint.
Vec3 NewYearPatrolPoint::GetRandomPos() {
    return CommerceChance::Pick(State().allPoints)->Object().Position();
}

int NewYearPatrolPoint::Count() {
    return static_cast<int>(State().allPoints.size());
}

// ---- The widget ----

void RedEnvelopeWorldUI::OnCreate() {
    WorldUiBase::OnCreate();
    _button->onClick.Add(this, [] {
        UiSounds::Click();
        // The manager is looked up at the click and not captured, because the widget may be
        // clicked when no manager is left.
        if (const Ref<CaiShenManager> manager = CaiShenManager::Current())
            manager->OnCaiShenRedEnvelopeClick();
    });
}

void RedEnvelopeWorldUI::OnLateUpdate() {
    WorldUiBase::OnLateUpdate();
    UpdateProgress();
}

void RedEnvelopeWorldUI::UpdateProgress() {
    // With no manager the last values stay on the widget.
    if (!CaiShenManager::Current())
        return;
    _progressImge->SetFillAmount(CaiShenManager::RedEnvelopeProgress());
    _redEnvelopeAmountText->SetText(ToText(CaiShenManager::RedEnvelopeAmount()));
}

// ---- The manager ----

Ref<CaiShenManager> CaiShenManager::Current() {
    return State().current;
}

int CaiShenManager::RedEnvelopeAmount() {
    return NewYearActivityManager::Instance()->RedEnvelopeAmount();
}

float CaiShenManager::RedEnvelopeProgress() {
    const TimedRewardConfig& config = TimedRewardConfig::Instance();
    // A full stock shows a full bar, although the timer is held at zero then. Otherwise 30 seconds
    // of a gain time of 120 give 0.25.
    if (RedEnvelopeAmount() >= config.RedEnvelopeMax)
        return 1;
    return State().redEnvelopeTimeCount / config.RedEnvelopeGainTime;
}

void CaiShenManager::Place() {
    const Ref<RoomInstanceManager> rooms = RoomInstanceManager::Current();
    if (!rooms)
        return;
    const Ref<SceneObject> root = SceneObject::Create("CaiShen", rooms->Object());
    for (const Ref<RoomInstance>& room : rooms->RoomInstanceList())
        if (room->IsUnlocked())
            SceneObject::Create("NewYearPatrolPoint", root)->AddComponent<NewYearPatrolPoint>();
    // The points stand at the rooms that are open: where the prison's people walk.
    int i = 0;
    // The rooms are walked in the same order with the same test as above, so child i belongs to
    // the i-th unlocked room. A test changed in one loop only would shift the points or run past
    // the children.
    for (const Ref<RoomInstance>& room : rooms->RoomInstanceList())
        if (room->IsUnlocked())
            root->Child(i++).SetPosition(room->Object().Position());
    // Added after the points stand in place, since its OnCreate counts them and warps the actor to
    // one.
    root->AddComponent<CaiShenManager>();
    Instantiate(Template(kLayer), rooms->Object())->SetName("ChunJie");
}

void CaiShenManager::OnCreate() {
    State().current = this;
    if (!State().weights) {
        std::vector<int> weights;
        for (const RedEnvelopeInfo& row : TableManager::TbRedEnvelope().DataList())
            weights.push_back(row.Weight);
        State().weights = std::move(weights);
    }
    // Without points there is no actor and no widget, but OnUpdate still runs and envelopes are
    // still earned.
    if (NewYearPatrolPoint::Count() == 0)
        return;
    _caiShen = ActorController::GetNewActor<CitizenController>(GameConfig::Instance().CitizenActorPrefab);
    _caiShen->Agent().Warp(NewYearPatrolPoint::NextPatrolPoint());
    _caiShen->LoadModel(kLook);
    _caiShen->PlayAnim(ActorController::AnimWalk());
    _widget = WorldUI::TakeWidget<RedEnvelopeWorldUI>(Template(kWidget));
    _widget->Init(_caiShen->Object(), {this, &CaiShenManager::DestroyCaiShen});
    Start(Patrol());
}

void CaiShenManager::OnDestroy() {
    // Cleared only if it still names this manager, so that one created in the meantime stays
    // registered.
    if (State().current.Get() == this)
        State().current = {};
    DestroyCaiShen();
}

Routine CaiShenManager::Patrol() {
    while (_caiShen) {
        NavMeshAgent& agent = _caiShen->Agent();
        agent.updatePosition = true;
        agent.updateRotation = true;
        // Half of kArrived, 0.5, so the agent does not halt before the distance test below can
        // pass at 1.0.
        agent.stoppingDistance = kArrived * 0.5f;
        const Vec3 target = NewYearPatrolPoint::NextPatrolPoint();
        agent.SetDestination(target);
        // This wait also guarantees that the loop yields. If he already stands at the target,
        // walking() is false at once and the loop would otherwise spin within one frame.
        co_await NextFrame();
        // A point that stands off the walkable ground is reached only as near as the ground goes: he halts at the end
        // of his path, further than that from the point, and would otherwise stand there for good.
        const auto walking = [this, &target] {
            NavMeshAgent& legs = _caiShen->Agent();
            return legs.HasPath() && legs.RemainsMoreThan(legs.stoppingDistance) &&
                   glm::distance(_caiShen->Position(), target) > kArrived;
        };
        // The actor is tested first on each pass, because DestroyCaiShen may clear him during the
        // wait and walking() uses him.
        while (_caiShen && walking())
            co_await NextFrame();
    }
}

void CaiShenManager::OnUpdate() {
    UpdateRedEnvelope();
}

void CaiShenManager::UpdateRedEnvelope() {
    const TimedRewardConfig& config = TimedRewardConfig::Instance();
    float& count = State().redEnvelopeTimeCount;
    if (RedEnvelopeAmount() >= config.RedEnvelopeMax) {
        // Time does not build up while the stock is full, so the next envelope takes a whole
        // interval after one is used.
        count = 0;
        return;
    }
    count += Time::Delta();
    if (count > config.RedEnvelopeGainTime) {
        NewYearActivityManager::Instance()->AddRedEnvelope();
        // The rest beyond the interval is dropped, and a long frame adds one envelope at most.
        count = 0;
    }
}

void CaiShenManager::OnCaiShenRedEnvelopeClick() {
    if (RedEnvelopeAmount() <= 0)
        return;
    const auto& rows = TableManager::TbRedEnvelope().DataList();
    const int index = ListExtensions::WeightedRandom(rows, *State().weights);
    // An index outside the table means that nothing was drawn, and no page opens.
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return;
    if (const auto page = UIManager::Instance()->OpenPage<NewYearRedEnvelopePage>(UIPageID::NewYearRedEnvelopePage))
        page->Init(rows[index]);
}

// Can be called again without effect, as both references are cleared. OnDestroy calls it, and the
// widget gets it as a callback. Clearing the actor is also what ends the Patrol loop.
void CaiShenManager::DestroyCaiShen() {
    if (_widget) {
        _widget->Object().SetActive(false);
        _widget = {};
    }
    if (_caiShen) {
        _caiShen->Agent().ResetPath();
        _caiShen->Object().SetActive(false);
        _caiShen = {};
    }
}

void CaiShenManager::AddRedEnvelope_Debug() {
    if (NewYearActivityManager::Instance()->IsActivityEnable())
        NewYearActivityManager::Instance()->AddRedEnvelope();
}

} // namespace Gaolwick
