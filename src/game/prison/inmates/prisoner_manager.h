// The prisoners of the running prison: their cells and beds, their records, their day, their needs and their release.
// It drives every prisoner once a frame while the prison lives.
//
// The bodies are grouped by subject: prisoner_manager.cpp has the frame, prisoner_population.cpp who comes and goes,
// prisoner_release.cpp the end of a term, and fights/ and rebellion/ the unrest. The formulas are in prisoner_rules.h.
#pragma once

#include "game/framework/save/parts/prison_parts.h"
#include "game/framework/singleton.h"
#include "game/prison/inmates/prisoner_draw.h"
#include "game/prison/inmates/prisoner_record.h"
#include "game/prison/inmates/prisoner_room_info.h"
#include "game/prison/inmates/prisoner_rules.h"
#include "game/prison/inmates/rebellion/rebellion_context.h"

namespace Gaolwick {

class ActorController;
class InteractionFixed;
class ReleaseEffects;
class ReleaseFromPrisonContext;
struct GameLevelRecordData;
struct GameRecord;
struct MainPageTextData;

// Flags. While any is set, no fight or no rebellion begins.
enum class BlockFightTriggerCause { None = 0, TrialCaseRunning = 1 };
enum class BlockRebellionTriggerCause { None = 0, TrialCaseRunning = 1 };

class PrisonerManager final : public LevelManager<PrisonerManager> {
public:
    using Prisoners = std::vector<Engine::Ref<PrisonerController>>;
    using Releases = std::vector<std::shared_ptr<ReleaseFromPrisonContext>>;

    void SetDefaultData();
    void Load(const GameRecord& record, const GameLevelRecordData& lvRecord);
    void Save(GameRecord& record, GameLevelRecordData& lvRecord) const;
    /// Registers the cells, pays for the releases that were left pending, and brings back everybody else.
    void OnEnterGameLevelPost();

    // The population.

    /// In the order of spawning.
    const Prisoners& AllPrisoner() const { return _allPrisoner; }
    /// Those who have been registered and have reached their cells.
    const Prisoners& AllEnterCompletePrisoner() const { return _allEnterCompletePrisoner; }
    int PrisonerCount() const { return static_cast<int>(_allPrisoner.size()); }
    int EnterCompletePrisonerCount() const { return static_cast<int>(_allEnterCompletePrisoner.size()); }
    /// Sleeping places, that is.
    int TotalBedCount() const { return _totalBedCount; }
    int VacantBedCount() const { return _totalBedCount - PrisonerCount(); }
    /// The built cells, by room instance id.
    const Engine::OrderedMap<int, PrisonerRoomInfo>& PrisonerRoomMap() const { return _prisonerRoomMap; }
    /// The desks of the registry.
    const std::vector<Engine::Ref<InteractionFixed>>& ReceivePrisonList() const { return _receivePrisonList; }
    /// Made on first request.
    PrisonerRoomRecord& GetPrisonerRoomRecord(int roomInstanceId) { return _prisonerRoomRecord[roomInstanceId]; }

    /// How many this prison has admitted, and how many it has released. The setters broadcast.
    unsigned EnterPrisonerCount() const { return _saved._enterPrisonerCount; }
    void SetEnterPrisonerCount(unsigned count);
    unsigned FinalMoralizeCount() const { return _saved._finalMoralizeCount; }
    void SetFinalMoralizeCount(unsigned count);

    /// Brings in one new prisoner if a place is free, and saves. Says whether a place is still free afterwards.
    bool TrySpawn(const Engine::SceneObject& spawnPoint);
    /// For measuring crowds, which no player can have: one more prisoner, who shares a taken bed of the emptiest cell.
    /// He is saved with the others; a check of the record on loading would part them again.
    void SpawnLodger_Debug(const Engine::SceneObject& spawnPoint);
    /// His intake has ended.
    void OnEnterPrisonComplete(PrisonerController& prisoner);
    /// Takes him out of the prison, unpaid, together with any pending release. It does not save.
    void DestroyPrisoner(PrisonerController& prisoner);

    // The day.

    /// Null only while the schedule has never covered the time of day.
    const ScheduleStage* CurrentStage() const { return _currentStage; }
    /// Over all prisoners, from 0 to 1, as of the last frame in which the prison lived.
    float AveragePressureCache() const { return _averagePressureCache; }
    /// Over those who have been admitted; all 0 when nobody has.
    PrisonerAttributes AverageAttributes() const;
    /// One sample for each hour of this day that the prison has been running, the latest last.
    const std::vector<double>& AveragePressureCacheList() const { return _pressureSamples.Samples(); }

    // Releases.

    /// In the order in which they began.
    const Releases& AllReleasePrisoner() const { return _allReleasePrisoner; }
    /// Removes the prisoner, pays for him and counts him, all in one save.
    void OnReleaseComplete(ReleaseFromPrisonContext& context);
    /// Shows or hides the button of each pending release, and broadcasts.
    void UpdateReleaseButtons();
    /// Ends the term of everybody who has been admitted.
    void ForceEducation();
    /// Begins the release of one prisoner who is following the schedule.
    void StartReleaseFromPrison_Debug();

    // Fights. Only prison events start them.

    struct Fighters {
        Engine::Ref<PrisonerController> Beater;
        Engine::Ref<PrisonerController> Victim;
    };
    /// Starts a fight between the cellmates who stand closest together. Both are empty when none can start.
    Fighters TriggerFightEvent();
    /// Ends every fight.
    void ReleaseFight();
    bool IsFight() const;
    void OnReleaseFight() { _fightTriggerForce = false; }
    void AddBlockFightCause(BlockFightTriggerCause cause) { _fightTriggerState |= static_cast<int>(cause); }
    void RemoveBlockFightCause(BlockFightTriggerCause cause) { _fightTriggerState &= ~static_cast<int>(cause); }

    // Rebellions.

    Gaolwick::RebellionContext& RebellionContext() { return _rebellionContext; }
    /// From the start of a rebellion until its last window has closed.
    bool IsRebellion() const { return _rebellionContext.Stage() != RebellionStage::NoTrigger; }
    float GetRebellionProbability() const;
    bool CanJoinRebellion(const PrisonerController& prisoner) const;
    /// Seconds until rebellions are judged again. They do not pass during a rebellion.
    float RebellionCD() const { return _rebellionCD; }
    void SetRebellionCD(float seconds) { _rebellionCD = seconds; }
    void ResetRebellionCD();
    /// For debugging: the next judgement starts one, whatever the pressure.
    void ForceRebellion();
    void OnRebellionEnd();
    void AddBlockRebellionCause(BlockRebellionTriggerCause cause) { _rebellionTriggerState |= static_cast<int>(cause); }
    void RemoveBlockRebellionCause(BlockRebellionTriggerCause cause) {
        _rebellionTriggerState &= ~static_cast<int>(cause);
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void DrawAttributesDebug();

    void UpdateSchedule();
    /// Fires "ScheduleChange" into the next of the prisoners not yet told of the stage.
    void TellOfStage();
    void UpdateScheduleMainPageInfo();
    void UpdateBuff();
    void UpdatePrisoners();
    void UpdateAveragePressure();
    void UpdateAveragePressureCacheList();
    void OnActorEnterRoom(Engine::Ref<RoomInstance> room, Engine::Ref<ActorController> actor);
    void OnActorLeaveRoom(Engine::Ref<RoomInstance> room, Engine::Ref<ActorController> actor);

    void OnNewInteraction(Engine::Ref<InteractionBase> interaction);
    void RestoreCell(int roomInstanceId, PrisonerRoomRecord& roomRecord);
    std::shared_ptr<PrisonerRecord> CreateRecord(SleepingPlace place, int actorId) const;
    void Spawn(const std::shared_ptr<PrisonerRecord>& record, PrisonerRoomInfo& cell, bool isNew,
               const Engine::Vec3& position, const Engine::Quat& rotation);
    void CountAsEntered(PrisonerController& prisoner);

    float TakeEducationTime() const;
    void UpdateEducation();
    void StartRelease(PrisonerController& prisoner);
    void OnHourChangeUpdate();
    /// Pays for one release and counts it. With a position, the rewards fly from there.
    /// Returns the experience paid.
    int OnReleaseComplete(PrisonerHazardLevel hazardLevel, std::optional<Engine::Vec3> position);
    void CompleteSavedRelease(PrisonerHazardLevel hazardLevel, const RoomInstance& cell);
    int ApplyPrestigeReward(PrisonerHazardLevel hazardLevel, std::optional<Engine::Vec3> position);

    void DrawFightDebug();
    void UpdateRebellion();
    void TriggerRebellion();
    void DrawRebellionDebug();

    PrisonerDraw _draw;
    Engine::OrderedMap<int, PrisonerRoomInfo> _prisonerRoomMap;
    std::vector<Engine::Ref<InteractionFixed>> _receivePrisonList;
    int _totalBedCount = 0;

    Engine::OrderedMap<int, PrisonerRoomRecord> _prisonerRoomRecord;

    Prisoners _allPrisoner;
    Prisoners _allEnterCompletePrisoner;
    Releases _allReleasePrisoner;
    /// Whose update is running. A removal moves it, so that nobody misses his turn.
    int _prisonerUpdateIndex = 0;
    Engine::Ref<ReleaseEffects> _releaseEffects;

    const ScheduleStage* _currentStage = nullptr;
    /// Those not yet told of the current stage, the next one last, and how many are told in each frame.
    Prisoners _untoldOfStage;
    std::size_t _toldOfStageEachFrame = 0;
    /// Game seconds of this meal before a lack of food is worth a tip.
    float _notEnoughFoodTimeCount = 0;
    float _lastBuffElapsed = 0;
    float _averagePressureCache = 0;
    HourlySamples _pressureSamples;
    std::shared_ptr<MainPageTextData> _pressureTextData;
    std::shared_ptr<MainPageTextData> _foodNotEnoughTextData;

    int _fightTriggerState = 0;
    int _rebellionTriggerState = 0;
    Gaolwick::RebellionContext _rebellionContext;
    float _rebellionCD = 0;
    /// Seconds to the next judgement.
    float _rebellionTriggerInterval = 0;

    // The debug console's.
    int _targetAttributeGMPercent = 50;
    bool _fightTriggerForce = false;
    bool _rebellionTriggerForce = false;
    bool _showRebellionDetails = false;

    PrisonerPart _saved;
};

} // namespace Gaolwick
