/*
 * Translates the prison's current schedule stage into a state that runs a list of actions. The
 * constructor builds the sequences and states once. After that, the "ScheduleChange" trigger leads
 * from any state back to `Select`, which asks the manager for the stage and requests the matching
 * state. The sequences get their targets from queriers at the time of need, except for the dining
 * window, which is booked at the first entry and kept.
 */
#include "game/prison/actors/prisoner/psm_schedule.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "game/config/records/schedule_records.h"
#include "game/prison/actors/actor_model.h"
#include "game/prison/actors/interactions/interaction_fixed_bed.h"
#include "game/prison/actors/interactions/interaction_sequence.h"
#include "game/prison/actors/prisoner/prisoner_controller.h"
#include "game/prison/actors/prisoner/take_clothes_action.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/staff/cook_manager.h"
#include "game/prison/level/game_level_config.h"
#include "game/prison/level/prison_utility.h"
#include "game/prison/level/rooms/room_instance.h"
#include "game/prison/level/rooms/room_instance_manager.h"

namespace Gaolwick {
namespace {

using Actions = std::vector<std::shared_ptr<ActionState>>;

constexpr int kOnce = 1;
constexpr float kLoiterRange = 2;
/// Which of a meal's two queriers finds the window.
constexpr int kWindowQuerier = 0;

PS_Schedule StateOf(ScheduleStageType type) {
    using enum PS_Schedule;
    switch (type) {
    case ScheduleStageType::Sleep:
        return Sleep;
    case ScheduleStageType::CellDetention:
        return CellDetention;
    case ScheduleStageType::Bathhouse:
        return Bathhouse;
    case ScheduleStageType::Work:
        return Work;
    case ScheduleStageType::Canteen:
        return Canteen;
    }
    // Reached by a stage type without a case above, so a new type needs both a state and a case
    // here.
    throw Engine::Error("There is no schedule stage " + Engine::EnumName(type));
}

Engine::Ref<RoomInstance> RoomOfArea(PrisonRoomType type, const PrisonerController& prisoner) {
    return RoomInstanceManager::Current()->GetRoomInstancesByType_CA(type, prisoner.OwnerCellAreaId(), true);
}

} // namespace

PSM_Schedule::PSM_Schedule(PrisonerController& owner)
    : StateMachine(Engine::kNeedsExitTime), _owner(owner),
      _takeClothesAction(std::make_shared<TakeClothesAction>(owner)) {
    using enum PS_Schedule;
    // The queriers read the prisoner's room when they are called, not now, so they follow a later
    // change of his room.
    const auto findBed = [this]() -> Interaction { return _owner.PrisonerRoomInfo->GetBed(_owner); };
    const auto findLeisure = [this] {
        return PrisonUtility::GetRandomItem(_owner.PrisonerRoomInfo->OtherInteractionList);
    };
    _sleepInteractionSequence = MakeSequence(kOnce, {findBed});
    _roomLeisure = MakeSequence(InteractionSequence::kEndless, {findLeisure});
    _bathingInteractionSequence = MakeSequence(kOnce, {[this] { return FindBathBucket(); }});
    _sportsInteractionSequence = MakeSequence(InteractionSequence::kEndless, {[this] { return FindWork(); }});
    _receiveFoodInteractionSequence =
        MakeSequence(kOnce, {[this] { return _diningWindow; }, [this] { return FindDiningTable(); }});
    // Querier 0 is the window and gives him food, querier 1 is the table and takes it away. The
    // order in the list above must therefore agree with `kWindowQuerier`.
    _receiveFoodInteractionSequence->OnCompleteInteraction = [this](int querier) {
        _owner.WithFood = querier == kWindowQuerier;
    };

    AddState(Select, {.onEnter = [this] { SelectStage(); }});
    ActionRunState& sleep = Add<ActionRunState>(Sleep, Actions{_sleepInteractionSequence});
    // The whole prison wakes within a few frames, dirty: the copies of the dirty models are made ahead, in the night.
    sleep.EnterEvent = [this] {
        // A prisoner who is still dirty from before has that model already and needs no copy.
        if (!_owner.DirtyModel())
            ActorModel::MakeAhead(_owner.PrisonerData().DirtyPrefabPath);
    };
    sleep.ExitEvent = [this] { _owner.SetDirtyModel(true); };
    Add<ActionRunState>(CellDetention, Actions{_roomLeisure});
    // The endless leisure stands last, to fill whatever is left of the stage after the bath and
    // the clothes. The same sequence object also serves `CellDetention` and `Canteen`, which works
    // because only one of these states is active at a time.
    Add<ActionRunState>(Bathhouse, Actions{_bathingInteractionSequence, _takeClothesAction, _roomLeisure});
    Add<ActionRunState>(Work, Actions{_sportsInteractionSequence});
    // A change of schedule can come between the window and the table. Without this he would carry
    // his food into the next stage.
    Add<ActionRunState>(Canteen, Actions{_receiveFoodInteractionSequence, _roomLeisure}).ExitEvent = [this] {
        _owner.WithFood = false;
    };
    AddTriggerTransitionFromAny("ScheduleChange", Select);
}

PSM_Schedule::Sequence PSM_Schedule::MakeSequence(int rounds,
                                                  std::vector<std::function<Interaction()>> queriers) const {
    // The spot is looked up at each call, so he loiters around the cell that he has by then.
    const auto loiterInCell = [this](ActorIdleState& loiter) {
        loiter.Position = _owner.Cell().ArtInfo().SpawnPoint;
        loiter.RandomRange = kLoiterRange;
    };
    return std::make_shared<InteractionSequence>(_owner, rounds, loiterInCell, std::move(queriers));
}

void PSM_Schedule::OnEnter() {
    // The flag is set whether or not a window is found, so he is added to the expected diners at
    // most once, however often a fight or a treatment interrupts his schedule. The booking
    // precedes the base class's entry, because the stage chosen there may already be the canteen.
    if (!std::exchange(_hasLookedForCanteen, true))
        BookDiningWindow();
    StateMachine::OnEnter();
}

void PSM_Schedule::OnExit() {
    _owner.Hurry = false;
    StateMachine::OnExit();
}

// A change that has to wait for the current step makes him hurry, so that the step ends sooner.
// `OnExit` takes the flag back.
void PSM_Schedule::OnRequestStateChangeDelay() {
    _owner.Hurry = true;
}

void PSM_Schedule::BookDiningWindow() {
    // Without a canteen in his area the window stays null, and then `FindDiningTable` finds
    // nothing either.
    if (const auto canteen = RoomOfArea(PrisonRoomType::Canteen, _owner))
        _diningWindow =
            RoomInstanceManager::Current()->GetInteractionByItemType(*canteen, PrisonItemType::DiningWindow);
    if (_diningWindow)
        CookManager::Current()->ExpectedDinersAdd(_owner, *_diningWindow);
}

void PSM_Schedule::SelectStage() {
    using enum PS_Schedule;
    // Refreshed before each stage, so that the clothes action does not keep the point of a room he
    // no longer has.
    _takeClothesAction->ClothesPoint = _owner.PrisonerRoomInfo->BathhouseClothesPoint;
    const ScheduleStage* stage = PrisonerManager::Current()->CurrentStage();
    if (!stage)
        Engine::Log::Warning("The prisoners' schedule has no stage for this time of day, so they keep to their cells");
    // A missing stage is no error here: he falls back to `CellDetention`, whose only action is
    // leisure in his cell.
    RequestStateChange(stage ? StateOf(stage->Type) : CellDetention);
}

PSM_Schedule::Interaction PSM_Schedule::FindBathBucket() const {
    // Buckets are looked up by his own cell, unlike work and meals, which go by the cell area.
    return PrisonUtility::GetRandomItem(
        RoomInstanceManager::Current()->GetInteractionByItemType_CG(PrisonItemType::BathBucket, _owner.OwnerCellId()));
}

PSM_Schedule::Interaction PSM_Schedule::FindWork() const {
    const auto workArea = RoomOfArea(PrisonRoomType::WorkArea, _owner);
    // Null if the area has no work room.
    return workArea ? PrisonUtility::GetRandomItem(PrisonUtility::GetAllInteraction(*workArea)) : nullptr;
}

PSM_Schedule::Interaction PSM_Schedule::FindDiningTable() const {
    if (!_diningWindow)
        return nullptr;
    // The room is derived from the booked window and not looked up by area again, so that he eats
    // in the canteen where he is expected.
    const RoomInstance& canteen = *PrisonUtility::GetRoomInstance(*_diningWindow);
    return PrisonUtility::GetRandomItem(PrisonUtility::FindInteractionByType(canteen, PrisonItemType::DiningTable));
}

// Only the main sequence of a stage is reported. During the leisure that follows a bath or a meal
// the result is therefore empty, as it is for `Select`.
std::string_view PSM_Schedule::GetDetailedActiveAction(PS_Schedule stage) const {
    using enum PS_Schedule;
    const auto stepOf = [](const Sequence& sequence) {
        const ToInteractionState* walker = sequence->Interactions();
        // There may be no walker yet, or one that is not running, and both give an empty text.
        return walker && walker->IsActive() ? walker->ActiveStateId() : std::string_view();
    };
    switch (stage) {
    case Sleep:
        return stepOf(_sleepInteractionSequence);
    case CellDetention:
        return stepOf(_roomLeisure);
    case Bathhouse:
        return stepOf(_bathingInteractionSequence);
    case Work:
        return stepOf(_sportsInteractionSequence);
    case Canteen:
        return stepOf(_receiveFoodInteractionSequence);
    default:
        return {};
    }
}

} // namespace Gaolwick
