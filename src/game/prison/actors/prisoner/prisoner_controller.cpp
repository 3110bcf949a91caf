/*
 * Carries a prisoner from the record that the manager hands him to the moment his object is given
 * up for reuse. Each update adds the cached static pressure to the timed terms in his record and
 * cuts those terms back when the sum passes 1. A release begins in `ReleaseFromPrison`, which
 * marks the record and keeps the context; `UpdateReleaseBtn` then follows whether he may go, and
 * `StartReleaseMove` completes it. His model follows from the current animation and the dirty
 * flag.
 */
#include "game/prison/actors/prisoner/prisoner_controller.h"

#include "engine/core/error.h"
#include "engine/core/format.h"
#include "engine/core/frame.h"
#include "engine/scene/registry.h"
#include "game/config/records/level_records.h"
#include "game/framework/assets/game_config.h"
#include "game/framework/messages/cue_messages.h"
#include "game/framework/messages/prisoner_messages.h"
#include "game/framework/save/transaction_name.h"
#include "game/prison/actors/prisoner/prisoner_state_machine.h"
#include "game/prison/actors/world_ui/actor_world_ui.h"
#include "game/prison/inmates/prisoner_manager.h"
#include "game/prison/inmates/release_from_prison_context.h"
#include "game/prison/level/game_level_manager.h"
#include "game/prison/level/rooms/room_instance.h"

#include <cstring>

namespace Gaolwick {
namespace {

int RequireOwner(const std::optional<int>& ownerId, std::string_view kind, const RoomInstance& cell) {
    if (!ownerId)
        throw Engine::Error(Engine::Format("The cell {0} belongs to no {1}", cell.Id(), kind));
    return *ownerId;
}

} // namespace

REGISTER_COMPONENT(PrisonerController);

void PrisonerController::PrisonerInit(std::shared_ptr<PrisonerRecord> record, Gaolwick::PrisonerRoomInfo& cell,
                                      Engine::Ref<InteractionFixedBed> bed, int bedIndex, bool isNew) {
    // Set directly, since `SetDirtyModel` could load a model before `Init` has given the actor his
    // id.
    _dirtyModel = false;
    Record = std::move(record);
    PrisonerRoomInfo = cell;
    Bed = bed;
    BedIndex = bedIndex;
    IsNew = isNew;
    // This reads `Record`, so it comes after the record is set and before the pressure is shown.
    UpdateFinalPressureCache();
    if (WorldUi)
        WorldUi->ShowPressureValue(*this);
}

void PrisonerController::Init(int actorId) {
    ActorController::Init(actorId);
    ActorType = BubbleActorType::Prisoner;
    // He changes into these in the course of his days, each the first time in a frame where others do too.
    const Prisoner& data = PrisonerData();
    for (const std::string* look : {&data.NakedPrefabPath, &data.DirtyPrefabPath, &data.CitizenPrefabPath})
        ActorModel::LoadAhead(*look);
}

// Nothing of him may pass to the next prisoner who is made of this object.
void PrisonerController::OnDisable() {
    ActorController::OnDisable();
    // While the program closes, the interface and effects used below may already be gone.
    if (Engine::IsQuitting())
        return;
    ItemBuffList.clear();
    GarbageDebuffFactor = 0;
    PenaltyRoom = nullptr;
    // `ReleaseFromPrison` ignores calls while a context is set, so one left here would block the
    // release of the next prisoner.
    _releaseContext.reset();
    ShowCanReleaseFX(false);
    if (WorldUi)
        WorldUi->CloseReleaseFromPrisonUI();
}

void PrisonerController::FsmInit() {
    PrisonerSM = std::make_shared<PrisonerStateMachine>(*this);
    StartMachine(PrisonerSM);
}

void PrisonerController::ManualUpdate() {
    ActorController::ManualUpdate();
    UpdateFinalPressureCache();
}

const Prisoner& PrisonerController::PrisonerData() const {
    const Prisoner* data = ActorData().As<Prisoner>();
    if (!data)
        throw Engine::Error(Engine::Format("The actor {0} is not a prisoner", ActorId()));
    return *data;
}

RoomInstance& PrisonerController::Cell() const {
    return *PrisonerRoomInfo->RoomInstance;
}

int PrisonerController::OwnerCellId() const {
    return RequireOwner(Cell().RoomInstanceInfo().OwnerCellGroup, "cell group", Cell());
}

int PrisonerController::OwnerCellAreaId() const {
    return RequireOwner(Cell().RoomInstanceInfo().OwnerCellArea, "cell area", Cell());
}

void PrisonerController::SetDirtyModel(bool isDirty) {
    // The exchange stores the new flag before `UpdateModel` reads it, and an unchanged flag loads
    // nothing.
    if (std::exchange(_dirtyModel, isDirty) != isDirty)
        UpdateModel();
}

void PrisonerController::UpdateModel() {
    const Prisoner& data = PrisonerData();
    // An animation that shows him naked outranks the dirty flag. `OnPlayAnim` comes here too, so
    // he is dressed again when another animation starts.
    if (CurrentAnimInfo() && CurrentAnimInfo()->IsShowNaked)
        LoadModel(data.NakedPrefabPath);
    else
        LoadModel(_dirtyModel ? data.DirtyPrefabPath : data.PrefabPath);
}

// Prisoners get no item bonus, unlike jailers: 100 points with a parameter of 0.2 give 120.
float PrisonerController::GetHp() const {
    return PrisonerData().Hp * (1 + GameLevelManager::GetLevelTable().HpParam);
}

float PrisonerController::GetAttack() const {
    return PrisonerData().Damage * (1 + GameLevelManager::GetLevelTable().DamageParam);
}

float PrisonerController::GetAttackInterval() const {
    return PrisonerData().AttackInterval * (1 + GameLevelManager::GetLevelTable().AttackIntervalParam);
}

float PrisonerController::GetAttackDistance() const {
    return PrisonerData().AttackDistance * (1 + GameLevelManager::GetLevelTable().AttackDistanceParam);
}

float PrisonerController::GetRunSpeed() const {
    return GetWalkSpeed() * GameConfig::Instance().RunFactor_Prisoner;
}

bool PrisonerController::IsRunning() const {
    return Hurry || PrisonerSM->IsIn(PrisonerState::Rebellion);
}

// The first match wins: a prisoner who runs shows neither food nor shackles, and food comes before
// shackles.
const ActorAnim& PrisonerController::GetMoveAnim() const {
    if (IsRunning())
        return AnimRun();
    if (WithFood)
        return Anim(GameConfig::Instance().WithFoodWalkAnim);
    if (PrisonerSM->IsIn(PrisonerState::EnterPrison))
        return Anim(GameConfig::Instance().WithShacklesWalkAnim);
    return AnimWalk();
}

// The link is emptied before the jailer is told, so his machine already finds that he has no
// prisoner. A second call finds no jailer and does nothing.
void PrisonerController::CancelEscort() {
    if (const Engine::Ref<ActorController> jailer = std::exchange(EscortJailer, {}).Get())
        jailer->Fsm.Trigger("EnterPrisonComplete");
}

// It is asked for in every frame, and the attributes change a few times a second at most: it is worked out again only
// when they or their maxima are not the very bits that it was last worked out from, so it comes to the same float.
float PrisonerController::GetStaticPressure() const {
    const PrisonerAttributes& attributes = Record->Attributes;
    const PrisonerAttributes& maximum = GameConfig::Instance().MaxPrisonerAttributes;
    const auto same = [](const PrisonerAttributes& a, const PrisonerAttributes& b) {
        // Comparing bytes can call equal values different, such as 0.0 and -0.0, but that costs
        // only one more calculation.
        return std::memcmp(&a, &b, sizeof(PrisonerAttributes)) == 0;
    };
    // The maxima belong to the key although only the attributes are passed on, so a change in the
    // configuration also renews the value.
    if (!_staticPressure || !same(attributes, _staticPressure->attributes) || !same(maximum, _staticPressure->maximum))
        _staticPressure = StaticPressureOf{attributes, maximum, PrisonerRules::StaticPressure(attributes)};
    return _staticPressure->pressure;
}

float PrisonerController::GetDynamicPressure() const {
    return PrisonerRules::SumOfTerms(Record->DynamicPressures);
}

void PrisonerController::UpdateFinalPressureCache() {
    const float pressure = GetStaticPressure() + GetDynamicPressure();
    // With a static part of 0.7 and terms of 0.5 the sum is 1.2, so 0.2 is taken off the terms and
    // the cache becomes 1. The static part is never trimmed, and the cap below holds even if it
    // exceeds 1 by itself.
    if (pressure > 1)
        PrisonerRules::TrimTerms(Record->DynamicPressures, pressure - 1);
    FinalPressureCache = std::min(pressure, 1.0f);
}

void PrisonerController::AddDynamicPressure(DynamicPressure term) {
    // The term is initialised with the static pressure alone, before it joins the list.
    term.Init(GetStaticPressure());
    Record->DynamicPressures.push_back(term);
    // The cache is renewed at once, so readers need not wait for the next update; part of the new
    // term may be trimmed straight away.
    UpdateFinalPressureCache();
}

void PrisonerController::ClearDynamicPressure() {
    Record->DynamicPressures.clear();
    UpdateFinalPressureCache();
}

float PrisonerController::GetTortureInstrumentPressure(const PrisonerAttributes& attributes,
                                                       const TortureInstrumentInfo& instrument, bool isSingle) {
    // The instrument is tried on a copy, so the prisoner's own attributes stay as they are.
    PrisonerAttributes after = attributes;
    after.Add(instrument, isSingle);
    float sum = 0;
    for (const PrisonAttributeType type : kPrisonAttributeTypes)
        sum += (after[type] - attributes[type]) / PrisonerAttributes::GetMaxValueByType(type);
    // Each change counts as a share of its maximum, averaged over all types. If there were four
    // types and one rose by 20 of 100, the result would be 0.2 / 4 = 0.05.
    return sum / kPrisonAttributeTypes.size();
}

void PrisonerController::ReleaseFromPrison(std::shared_ptr<ReleaseFromPrisonContext> context) {
    // A context passed while another is pending is dropped, and the first one stays.
    if (_releaseContext)
        return;
    {
        // The braces end the transaction before the context is stored and the messages go out, so
        // listeners run outside it.
        const ScopedTransaction transaction(ETransactionName::CashChange);
        Record->IsRelease = true;
    }
    _releaseContext = std::move(context);
    OpenReleaseBtn();
    UpdateReleaseBtn();
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
    Messages::OnReleasePending.Broadcast();
}

// Apart from the context these conditions only hold him up: the release stays pending and becomes
// possible again when they pass.
bool PrisonerController::CanBeRelease() const {
    return _releaseContext && !PrisonerSM->IsFight() && !PrisonerManager::Current()->IsRebellion() &&
           !IsInEventFocus() && !PenaltyRoom;
}

void PrisonerController::UpdateReleaseBtn() {
    if (!_releaseContext)
        return;
    const bool canBeReleased = CanBeRelease();
    ShowCanReleaseFX(canBeReleased);
    // If the interface reports false although he can be released, the button is set up again.
    if (WorldUi && !WorldUi->SetReleaseFromPrisonUI(canBeReleased) && canBeReleased)
        OpenReleaseBtn();
}

void PrisonerController::StartReleaseMove() {
    // Asked again at the click, because a fight or a rebellion may have begun since the button was
    // last updated.
    if (!CanBeRelease())
        return;
    _releaseContext->OnReleaseComplete();
    Messages::UpdatePrisonerReleaseFromPrison.Broadcast();
}

void PrisonerController::OpenReleaseBtn() {
    if (WorldUi)
        WorldUi->InitReleaseFromPrisonUI({this, &PrisonerController::OnReleaseBtnClicked});
}

// The effect is made the first time it is shown and afterwards only switched on and off. Hiding it
// before then creates nothing.
void PrisonerController::ShowCanReleaseFX(bool isShown) {
    if (_canReleaseFX)
        _canReleaseFX->SetActive(isShown);
    else if (isShown)
        _canReleaseFX = Engine::Instantiate(GameConfig::Instance().PrisonerCanReleaseFX, Object());
}

} // namespace Gaolwick
