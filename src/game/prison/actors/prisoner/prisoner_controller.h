// A prisoner: his record, his cell and bed, his pressure, his pending release and his machine.
//
// The prisoner manager takes him from the pool, calls `PrisonerInit` and then `Init`. His object is used again for
// later prisoners, so hold him by an `Engine::Lease` unless you listen for `OnPrisonerDisable`.
#pragma once

#include "game/config/records/actor_records.h"
#include "game/framework/assets/dynamic_pressure.h"
#include "game/framework/assets/prisoner_attributes.h"
#include "game/prison/actors/actor_controller.h"

namespace Gaolwick {

class InteractionFixedBed;
struct PrisonerRecord;
class PrisonerRoomInfo;
class PrisonerStateMachine;
class ReleaseFromPrisonContext;
class RoomInstance;

class PrisonerController final : public ActorController {
public:
    std::shared_ptr<PrisonerRecord> Record;
    Engine::Ref<Gaolwick::PrisonerRoomInfo> PrisonerRoomInfo;
    Engine::Ref<InteractionFixedBed> Bed;
    int BedIndex = 0;
    /// He has come by carriage, and so begins at the registry.
    bool IsNew = false;
    std::shared_ptr<PrisonerStateMachine> PrisonerSM;

    /// The rooms that he stands in, whose buff items act on him.
    std::vector<Engine::Ref<RoomInstance>> ItemBuffList;
    /// What the garbage around him adds to his loss of comfort. The cleaners' manager writes it.
    float GarbageDebuffFactor = 0;
    /// His pressure in this frame, from 0 to 1.
    float FinalPressureCache = 0;

    /// He is late for the next stage of the day, and runs.
    bool Hurry = false;
    /// He carries his meal to a table.
    bool WithFood = false;
    /// The jailer who takes him from the registry to his cell; the jailer sets it.
    Engine::Lease<ActorController> EscortJailer;
    /// Where he serves his penalty after a rebellion; the rebellion sets it.
    Engine::Ref<RoomInstance> PenaltyRoom;

    void PrisonerInit(std::shared_ptr<PrisonerRecord> record, Gaolwick::PrisonerRoomInfo& cell,
                      Engine::Ref<InteractionFixedBed> bed, int bedIndex, bool isNew);
    void Init(int actorId) override;
    void ManualUpdate() override;

    /// Throws when his row is of another kind.
    const Prisoner& PrisonerData() const;
    PrisonerHazardLevel HazardLevel() const { return PrisonerData().HazardLevel; }
    /// The room that he is housed in.
    RoomInstance& Cell() const;
    /// The ids of his cell's group and area. They throw when its row has none.
    int OwnerCellId() const;
    int OwnerCellAreaId() const;

    /// His clothes are dirty from the end of a night until he has taken clean ones.
    bool DirtyModel() const { return _dirtyModel; }
    void SetDirtyModel(bool isDirty);

    // His row's values, scaled by the prison's.
    float GetHp() const;
    float GetAttack() const;
    float GetAttackInterval() const;
    float GetAttackDistance() const;
    float GetWalkSpeed() const { return PrisonerData().Speed; }
    float GetRunSpeed() const;

    // The escort.

    /// The jailer stands behind him.
    void StartEscortMove() { Fsm.Trigger("StartEscortMove"); }
    /// Tells the jailer, if there is one, that he is no longer needed.
    void CancelEscort();

    // Pressure. The static part comes from his attributes, and the dynamic part from timed terms.

    float GetStaticPressure() const;
    float GetDynamicPressure() const;
    /// Whatever exceeds 1 is taken off the terms for good.
    void UpdateFinalPressureCache();
    void AddDynamicPressure(DynamicPressure term);
    void ClearDynamicPressure();
    /// By how much the instrument would lower the static pressure of a prisoner with these attributes.
    static float GetTortureInstrumentPressure(const PrisonerAttributes& attributes,
                                              const TortureInstrumentInfo& instrument, bool isSingle);

    // The release.

    const std::shared_ptr<ReleaseFromPrisonContext>& ReleaseContext() const { return _releaseContext; }
    bool StartReleaseFromPrison() const { return _releaseContext != nullptr; }
    /// Makes his release pending, and saves. Does nothing when it is pending already.
    void ReleaseFromPrison(std::shared_ptr<ReleaseFromPrisonContext> context);
    /// It is pending, and no fight, rebellion, event or penalty holds him.
    bool CanBeRelease() const;
    /// Shows the button and the glow while he can be released, and hides them otherwise.
    void UpdateReleaseBtn();
    /// Releases him at once, if he can be released.
    void StartReleaseMove();

    ActorBubbleType GetActorBubbleType() const override;
    PrisonEventTriggerType GetEventStateType() const override;
    float GetMoveSpeed() const override { return IsRunning() ? GetRunSpeed() : GetWalkSpeed(); }
    const ActorAnim& GetMoveAnim() const override;
    void OnEnterMove() override { Hurry = false; }

private:
    void OnDisable() override;
    void FsmInit() override;
    void OnPlayAnim() override { UpdateModel(); }
    void UpdateModel();
    bool IsRunning() const;

    void OnReleaseBtnClicked() { StartReleaseMove(); }
    void OpenReleaseBtn();
    void ShowCanReleaseFX(bool isShown);

    /// The static pressure and what it was last worked out from.
    struct StaticPressureOf {
        PrisonerAttributes attributes;
        PrisonerAttributes maximum;
        float pressure;
    };
    mutable std::optional<StaticPressureOf> _staticPressure;
    bool _dirtyModel = false;
    std::shared_ptr<ReleaseFromPrisonContext> _releaseContext;
    Engine::Ref<Engine::SceneObject> _canReleaseFX;
};

} // namespace Gaolwick
