/*
 * Decides who speaks, and for how long his bubble stays up. `OnUpdate` runs the cooldowns, then
 * closes old bubbles, and at short intervals lets `ChooseSpeakers` fill the free places. Limits
 * apply to all bubbles together and to each kind of character. The list of speakers holds leases,
 * so a character may disappear while he speaks, and the age of a bubble is kept in his `WorldUi`.
 * `Init` has to run first, since updates do nothing before it.
 */
#include "game/prison/actors/world_ui/actor_bubble_manager.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "game/config/table_manager.h"
#include "game/framework/language/loc.h"
#include "game/framework/progress/guide_progress.h"
#include "game/framework/time/update_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/actors/world_ui/bubble_config.h"

namespace Gaolwick {
namespace {

constexpr float kChoiceInterval = 0.3f;
constexpr float kLongestFirstWait = 3;
constexpr float kCooldownJitter = 1;

float DrawCooldown(BubbleActorType kind) {
    const BubbleConfig& config = BubbleConfig::Instance();
    const int seconds = kind == BubbleActorType::Prisoner ? config.PrisonerActorBubbleCD : config.ActorBubbleCD;
    // The jitter is a second either way, so a configured 10 gives between 9 and 11 seconds.
    return static_cast<float>(seconds) + Engine::Random::Range(-kCooldownJitter, kCooldownJitter);
}

} // namespace

void ActorBubbleManager::Init() {
    // The table is read only at the first call. Later calls keep the lines and just reset the
    // speakers and the waits.
    if (std::exchange(_isInited, true)) {
        ResetAll();
        return;
    }
    for (const ActorBubbleInfo& row : TableManager::TbBubble().DataList())
        _bubbleTextDic[row.BubbleType] = row.TextList;

    using enum BubbleActorType;
    // `ChooseSpeakers` goes through the entries made here, so a kind that is left out would not be
    // chosen to speak.
    for (const BubbleActorType kind : {Jailer, Cook, Factotum, Doctor, Prisoner})
        _bubbleActorTypeCD[kind].TimeCount = Engine::Random::Range(0.0f, kLongestFirstWait);
}

void ActorBubbleManager::ResetAll() {
    for (const auto& actor : std::exchange(_bubbleShowedActors, {})) {
        if (actor)
            actor->WorldUi->CloseBubble();
    }
    // Zero means ready at once, without the random first wait that `Init` draws.
    for (auto& [kind, state] : _bubbleActorTypeCD)
        state = {};
    _updateTimeCount = 0;
}

bool ActorBubbleManager::IsActorEmpty(BubbleActorType type) {
    return type == BubbleActorType::None ||
           std::ranges::none_of(ActorController::Actors(), [&](const auto& actor) { return actor->ActorType == type; });
}

Engine::Ref<ActorController> ActorBubbleManager::GetRandomActor(BubbleActorType type) {
    _candidateActors.clear();
    for (const auto& actor : ActorController::Actors()) {
        if (actor->ActorType == type && CanSpeak(*actor))
            _candidateActors.push_back(actor);
    }
    return _candidateActors.empty() ? nullptr : Engine::Random::Pick(_candidateActors);
}

void ActorBubbleManager::ShowBubble(ActorController& actor) const {
    const ActorBubbleType type = actor.GetActorBubbleType();
    const std::vector<int>* lines = _bubbleTextDic.Find(type);
    if (type == ActorBubbleType::None || !lines || lines->empty()) {
        Engine::Log::Info("场景气泡类型错误");
        return;
    }
    // `AgeBubbles` adds to this count, so what is left from his previous bubble would close the
    // new one early.
    actor.WorldUi->BubbleTimeCount = 0;
    actor.WorldUi->ShowBubble(Loc::GetText("ActorBubble_" + std::to_string(Engine::Random::Pick(*lines))));
}

void ActorBubbleManager::OnUpdate() {
    if (!_isInited || !UpdateManager::Instance()->IsAiSimulation() || Progress::IsAnyGuideRunning())
        return;

    const float seconds = Engine::Time::Delta();
    for (auto& [kind, state] : _bubbleActorTypeCD) {
        if (state.TimeCount > 0)
            state.TimeCount -= seconds;
    }
    // Has to come before the check for room. After it, a full list would return early each time
    // and no bubble would ever age.
    AgeBubbles(seconds);
    if (IsFull())
        return;

    // Does not advance while the list is full, so the rest of the interval is still to run once a
    // place is free.
    _updateTimeCount += seconds;
    if (_updateTimeCount >= kChoiceInterval) {
        _updateTimeCount = 0;
        ChooseSpeakers();
    }
}

void ActorBubbleManager::AgeBubbles(float seconds) {
    const auto lifetime = static_cast<float>(BubbleConfig::Instance().ActorBubbleLastTime);
    std::erase_if(_bubbleShowedActors, [&](const Engine::Lease<ActorController>& actor) {
        if (!actor)
            return true;
        actor->WorldUi->BubbleTimeCount += seconds;
        const bool isOver = actor->WorldUi->BubbleTimeCount > lifetime;
        if (isOver)
            actor->WorldUi->CloseBubble();
        return isOver;
    });
}

void ActorBubbleManager::ChooseSpeakers() {
    _candidateKinds.clear();
    for (auto& [kind, state] : _bubbleActorTypeCD) {
        // Counted anew from the list, because `AgeBubbles` removes speakers without lowering the
        // count.
        state.PersonCount = static_cast<int>(
            std::ranges::count(_bubbleShowedActors, kind, [](const auto& actor) { return actor->ActorType; }));
        if (state.TimeCount <= 0 && state.PersonCount < BubbleConfig::Instance().ActorBubbleMaxCountInType &&
            !IsActorEmpty(kind))
            _candidateKinds.push_back(kind);
    }

    while (!IsFull() && !_candidateKinds.empty()) {
        const BubbleActorType kind = Engine::Random::Pick(_candidateKinds);
        // Each kind is drawn at most once in a choice, which also ends the loop. A kind with
        // nobody able to speak gets no new cooldown and can be tried again at the next choice.
        std::erase(_candidateKinds, kind);
        if (const Engine::Ref<ActorController> actor = GetRandomActor(kind)) {
            ShowBubble(*actor);
            _bubbleShowedActors.emplace_back(actor);
            ++_bubbleActorTypeCD[kind].PersonCount;
            _bubbleActorTypeCD[kind].TimeCount = DrawCooldown(kind);
        }
    }
}

bool ActorBubbleManager::IsFull() const {
    return std::ssize(_bubbleShowedActors) >= BubbleConfig::Instance().ActorBubbleMaxCount;
}

bool ActorBubbleManager::CanSpeak(const ActorController& actor) const {
    const auto isHim = [&](const Engine::Lease<ActorController>& speaker) { return speaker.Get() == &actor; };
    if (std::ranges::any_of(_bubbleShowedActors, isHim) || actor.GetActorBubbleType() == ActorBubbleType::None)
        return false;
    // His release button would cover the bubble.
    const auto* prisoner = dynamic_cast<const PrisonerController*>(&actor);
    // The cast gives null for anyone who is not a prisoner, and he may speak.
    return !prisoner || !prisoner->CanBeRelease();
}

} // namespace Gaolwick
