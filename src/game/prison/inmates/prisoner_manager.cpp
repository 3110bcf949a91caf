// The manager's frame: the schedule, the wear and tear, every prisoner's own step, and the prison's pressure.
#include "game/prison/inmates/prisoner_manager.h"

#include "engine/core/format.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "game/config/table_manager.h"
#include "game/debug/debug_gui.h"
#include "game/debug/gm_manager.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/build_config.h"
#include "game/framework/language/loc.h"
#include "game/framework/messages/hub_messages.h"
#include "game/framework/messages/level_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/time/sim_game_timer.h"
#include "game/framework/time/update_manager.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/inmates/release_effects.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/items/item_instance.h"
#include "game/prison/level/rooms/room_instance.h"

namespace Gaolwick {
namespace {

using Engine::Ref;

constexpr int kHighPressureTipId = 2;
constexpr int kNoMealTipId = 3;
/// The game seconds that the cooks have to bring the food.
constexpr float kMealGraceTime = 600;
/// A new stage moves the whole prison: each prisoner told of it leaves what he does, starts the next and plans his
/// way. A full prison doing all that in one frame, with the hour's save beside it, is the longest frame of the day,
/// so the prisoners are told a share at a time, all of them within a blink.
constexpr std::size_t kFramesToTellOfStage = 5;

// Without a canteen, all_of holds for the empty list and the answer is false, so such a prison
// gets no tip about food.
bool AnyCanteenLacksFood() {
    return !std::ranges::all_of(CookManager::Current()->AllCanteenState(), &CanteenState::IsFoodEnoughNow);
}

/// The text is looked up each time, so that it follows a change of language.
void RaiseTip(const std::shared_ptr<MainPageTextData>& tip, std::string_view term) {
    tip->TextDisplay = Loc::GetText(term);
    Messages::OnMainPageInfo.Broadcast(tip);
}

// One settlement for one prisoner. The loss depends on his hazard level and the garbage around
// him, while gainFactor scales the gains alone. Items add up: two in the same room count twice.
void Settle(PrisonerController& prisoner, float gainFactor) {
    PrisonerAttributes& attributes = prisoner.Record->Attributes;
    attributes.Minus(GameConfig::Instance().PrisonerAttributesFalloff,
                     PrisonerRules::FalloffFactor(prisoner.HazardLevel()), prisoner.GarbageDebuffFactor);
    for (const Ref<RoomInstance>& room : prisoner.ItemBuffList)
        for (const Ref<ItemInstance>& item : room->ItemBuffList())
            attributes.Add(item->GetModifier(), gainFactor);
}

} // namespace

REGISTER_COMPONENT(PrisonerManager);

void PrisonerManager::OnCreate() {
    _releaseEffects = Object().AddComponent<ReleaseEffects>();
    _draw = PrisonerDraw(TableManager::TbActor().DataList(), GameLevelManager::GetLevelTable());
    // Both tips are made once, with empty text. RaiseTip fills in the text and broadcasts the same
    // object again.
    _pressureTextData = std::make_shared<MainPageTextData>("", kHighPressureTipId);
    _foodNotEnoughTextData = std::make_shared<MainPageTextData>("", kNoMealTipId);

    SimGameTimer::Instance()->AddHourListener({this, &PrisonerManager::OnHourChangeUpdate});
    Messages::OnActorEnterRoom.AddListener(this, &PrisonerManager::OnActorEnterRoom);
    Messages::OnActorLeaveRoom.AddListener(this, &PrisonerManager::OnActorLeaveRoom);
    if (BuildConfig::Instance().Debug) {
        GMManager::OnDrawInstruct().Add(this, &PrisonerManager::DrawRebellionDebug);
        GMManager::OnDrawInstruct().Add(this, &PrisonerManager::DrawFightDebug);
        GMManager::OnDrawInstruct().Add(this, &PrisonerManager::DrawAttributesDebug);
    }
}

void PrisonerManager::OnUpdate() {
    // While the simulation is stopped, the prisoners are told so in each frame and nothing below
    // advances: not the stage, the meal's grace time, the wear nor the pressure samples.
    if (!UpdateManager::Instance()->IsAiSimulation()) {
        for (const Ref<PrisonerController>& prisoner : _allPrisoner)
            prisoner->OnStopManualUpdate();
        return;
    }
    // The schedule goes first, so that the prisoners step under the stage of this frame. The
    // pressure sample goes last, because it takes the average that UpdateAveragePressure has
    // computed a few lines earlier.
    UpdateSchedule();
    UpdateScheduleMainPageInfo();
    UpdateBuff();
    UpdatePrisoners();
    UpdateAveragePressure();
    UpdateEducation();
    UpdateRebellion();
    UpdateAveragePressureCacheList();
}

void PrisonerManager::UpdateSchedule() {
    const Ref<SimGameTimer> clock = SimGameTimer::Instance();
    const PrisonerSchedule& schedule = TableManager::TbPrisonerSchedule().GetById(GameLevelManager::GetLevelTable().Id);
    const ScheduleStage* stage = schedule.StageAt(clock->GameHour(), clock->GameMinute());
    // A time that the schedule does not cover gives null and leaves the last stage current. Either
    // way, those still waiting to hear of that stage get their share of this frame.
    if (!stage || stage == _currentStage) {
        TellOfStage();
        return;
    }

    if (stage->Type == ScheduleStageType::Canteen)
        _notEnoughFoodTimeCount = kMealGraceTime;
    _currentStage = stage;
    // Reversed because TellOfStage takes from the back: whoever was spawned first is told first.
    // The assignment also drops what was left of the previous stage's list, so that a prisoner not
    // yet told hears once, of the newest stage.
    _untoldOfStage.assign(_allPrisoner.rbegin(), _allPrisoner.rend());
    // Rounded up, so that no remainder needs a sixth frame: 23 prisoners give (23 + 4) / 5 = 5 a
    // frame, told as 5, 5, 5, 5 and 3. An empty prison gives 0.
    _toldOfStageEachFrame = (_untoldOfStage.size() + kFramesToTellOfStage - 1) / kFramesToTellOfStage;
    TellOfStage();
    Messages::OnPrisonerScheduleChange.Broadcast();
}

void PrisonerManager::TellOfStage() {
    for (std::size_t told = 0; told < _toldOfStageEachFrame && !_untoldOfStage.empty(); ++told) {
        // He leaves the list before the trigger runs, since DestroyPrisoner erases from the same
        // list.
        const Ref<PrisonerController> prisoner = std::move(_untoldOfStage.back());
        _untoldOfStage.pop_back();
        prisoner->Fsm.Trigger("ScheduleChange");
    }
}

void PrisonerManager::UpdateScheduleMainPageInfo() {
    if (!_currentStage || _currentStage->Type != ScheduleStageType::Canteen)
        return;
    // Real seconds times the time scale make game seconds: at a scale of 60, the 600 seconds of
    // grace pass in 10 real ones. After that the tip is raised in each frame of the meal in which
    // food is lacking.
    if (_notEnoughFoodTimeCount > 0)
        _notEnoughFoodTimeCount -= Engine::Time::Delta() * GameConfig::Instance().GameTimeScale;
    else if (AnyCanteenLacksFood())
        RaiseTip(_foodNotEnoughTextData, "MainPage_TextInfo_NoMeal");
}

void PrisonerManager::UpdateBuff() {
    const GameConfig& config = GameConfig::Instance();
    _lastBuffElapsed += Engine::Time::Delta();
    if (_lastBuffElapsed < config.BuffSettlementInterval)
        return;
    // Starts again from 0 instead of carrying the excess over, so a long frame leads to one
    // settlement and not to several in a row. The gains are reckoned from the interval, not from
    // the time that really passed.
    _lastBuffElapsed = 0;
    for (const Ref<PrisonerController>& prisoner : _allEnterCompletePrisoner)
        Settle(*prisoner, config.BuffSettlementInterval / config.BuffTimeScale);
}

void PrisonerManager::UpdatePrisoners() {
    // The index is a member and the count is read again at each turn, because a prisoner's step
    // may remove him or others, and DestroyPrisoner then corrects the index.
    for (_prisonerUpdateIndex = 0; _prisonerUpdateIndex < PrisonerCount(); ++_prisonerUpdateIndex) {
        // Each prisoner and his parts lie anywhere in memory: the next two are asked for while this one steps.
        const auto index = static_cast<std::size_t>(_prisonerUpdateIndex);
        if (index + 2 < _allPrisoner.size())
            _allPrisoner[index + 2].Prefetch();
        if (index + 1 < _allPrisoner.size())
            if (const PrisonerController* next = _allPrisoner[index + 1].Get())
                next->PrefetchParts();
        PrisonerController& prisoner = *_allPrisoner[index];
        prisoner.OnStartManualUpdate();
        prisoner.ManualUpdate();
    }
}

void PrisonerManager::UpdateAveragePressure() {
    // Cleared first, so that an empty prison reads 0 and not the last value; the return below also
    // keeps the division from a count of 0.
    _averagePressureCache = 0;
    if (_allPrisoner.empty())
        return;
    for (const Ref<PrisonerController>& prisoner : _allPrisoner)
        _averagePressureCache += prisoner->FinalPressureCache;
    _averagePressureCache /= static_cast<float>(PrisonerCount());
    if (_averagePressureCache > GameConfig::Instance().MainPageInfoPressureThreshold)
        RaiseTip(_pressureTextData, "MainPage_TextInfo_HighPressure");
}

PrisonerAttributes PrisonerManager::AverageAttributes() const {
    PrisonerAttributes average;
    for (const Ref<PrisonerController>& prisoner : _allEnterCompletePrisoner)
        average.Add(prisoner->Record->Attributes, false);
    if (!_allEnterCompletePrisoner.empty())
        average.Divide(static_cast<float>(EnterCompletePrisonerCount()));
    return average;
}

void PrisonerManager::UpdateAveragePressureCacheList() {
    // The order of the two tests matters: during a pause no sample is offered at all. The
    // broadcast follows only when the offer is accepted.
    if (!SimGameTimer::Pause() && _pressureSamples.Offer(SimGameTimer::Instance()->GameHour(), _averagePressureCache))
        Messages::OnPressureCacheListChanged.Broadcast();
}

void PrisonerManager::OnActorEnterRoom(Ref<RoomInstance> room, Ref<ActorController> actor) {
    if (const auto prisoner = actor.As<PrisonerController>())
        prisoner->ItemBuffList.push_back(room);
}

// Removes all entries of this room, so a single departure is enough even if he was entered twice.
void PrisonerManager::OnActorLeaveRoom(Ref<RoomInstance> room, Ref<ActorController> actor) {
    if (const auto prisoner = actor.As<PrisonerController>())
        std::erase(prisoner->ItemBuffList, room);
}

void PrisonerManager::DrawAttributesDebug() {
    const DebugGui::Row row;
    DebugGui::IntField(_targetAttributeGMPercent, 3);
    // Clamped before the button is drawn: 250 typed into the field becomes 100 in the label and in
    // the value applied. The button reaches prisoners still in their intake too.
    _targetAttributeGMPercent = std::clamp(_targetAttributeGMPercent, 0, 100);
    if (DebugGui::Button(Engine::Format("囚犯全部属性设为{0}%", _targetAttributeGMPercent)))
        for (const Ref<PrisonerController>& prisoner : _allPrisoner)
            prisoner->Record->Attributes.SetPercentage(static_cast<float>(_targetAttributeGMPercent) / 100);
}

} // namespace Gaolwick
