// What the four kinds of staff share: hiring, dismissal, the saved head count and the workload.
//
//     if (StaffService* cooks = StaffService::Of(PrisonOfficialType::Cook))
//         cooks->Recruit(false);
//
// Only the head count is saved. The people themselves are made anew whenever the prison is entered.
#pragma once

#include "engine/core/ref.h"
#include "game/config/enums/prison_enums.h"
#include "game/config/fwd.h"
#include "game/prison/inmates/staff/staff_rules.h"

#include <array>
#include <vector>

namespace Gaolwick {

class ActorController;
struct GameLevelRecordData;
struct GameRecord;

inline constexpr std::array kStaffKinds = {PrisonOfficialType::Jailer, PrisonOfficialType::Cook,
                                           PrisonOfficialType::Doctor, PrisonOfficialType::Factotum};

class StaffService {
public:
    /// The running prison's manager of that kind; null between two prisons. Do not keep it.
    static StaffService* Of(PrisonOfficialType kind);

    /// The prison's terms for the kind: its limits, its price and its wage.
    const PrisonOfficialInfo& OfficialData() const;
    /// Those who are there now.
    virtual int LiveCount() const = 0;
    virtual ActorController& LiveActor(int index) const = 0;
    /// Those on the books. Doctors are counted before they have a clinic, and a guide's jailer never is.
    int SavedCount() const { return _savedCount; }
    bool IsFull() const;
    /// Whether they have somewhere to work. Doctors need a clinic.
    virtual bool HasWorkplace() const { return true; }
    /// What a paid hire takes now.
    virtual int HireCharge() const;
    bool CanLayoff() const;

    /// Hires one and saves, or says no and changes nothing. Even a free hire needs the full price in hand.
    bool Recruit(bool free);
    /// Dismisses the first of the list and saves. The last jailer stays.
    void Layoff();
    OccupationLoadType CalculateLoad() const;

    void Load(const GameRecord& record, const GameLevelRecordData& lvRecord);
    void Save(GameRecord& record, GameLevelRecordData& lvRecord) const;

protected:
    explicit StaffService(PrisonOfficialType kind) : _kind(kind) {}
    ~StaffService() = default;

    /// Brings in everybody on the books, who on a first visit are the prison's initial number.
    void SpawnSavedStaff();
    void SetSavedCount(int count) { _savedCount = count; }
    /// One of the kind's rows of the actor table that may appear in this prison.
    int RandomActorId() const;
    /// Whether the prison lives in this frame.
    static bool IsSimulating();
    /// One frame for everybody, or one of standing still.
    void DriveStaff(bool isSimulating) const;
    void DrawHiringDebug();

private:
    virtual void SpawnOne() = 0;
    /// Takes him off every list and deactivates him, which ends his work.
    virtual void DismissFirst() = 0;
    static void Pay(int charge);

    PrisonOfficialType _kind;
    bool _isCountInit = false;
    int _savedCount = 0;
};

/// A service with its list of those who are there.
template <class Controller>
class StaffServiceOf : public StaffService {
public:
    using Staff = std::vector<Engine::Ref<Controller>>;

    int LiveCount() const final { return static_cast<int>(_staff.size()); }
    ActorController& LiveActor(int index) const final { return *_staff.at(index); }

protected:
    using StaffService::StaffService;
    ~StaffServiceOf() = default;

    Staff _staff;
};

} // namespace Gaolwick
