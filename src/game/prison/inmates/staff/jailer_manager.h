// The jailers of the running prison. It sends the nearest of those on patrol to the registry while arrivals queue
// there, sends them all against a rebellion, and turns their patrols into the prisoners' safety.
#pragma once

#include "game/framework/singleton.h"
#include "game/prison/actors/jailer/jailer_controller.h"
#include "game/prison/inmates/staff/staff_service.h"

namespace Gaolwick {

class InteractionBase;

class JailerManager final : public LevelManager<JailerManager>, public StaffServiceOf<JailerController> {
public:
    JailerManager() : StaffServiceOf(PrisonOfficialType::Jailer) {}

    void OnEnterGameLevelPost();

    /// In the order of hiring at first, and nearest to the registry first once somebody has queued there.
    const Staff& AllJailer() const { return _staff; }
    bool JailerFull() const { return IsFull(); }
    /// The saved count. A rebellion lowers it for each jailer who has fallen.
    int JailerCount() const { return SavedCount(); }
    void SetJailerCount(int count) { SetSavedCount(count); }
    /// A prison without jailers gets its first for nothing.
    int HireCharge() const override;

    // Neither of these changes the saved count.
    Engine::Ref<JailerController> Spawn(std::optional<Engine::Vec3> position = {});
    void DestroyJailer(JailerController& jailer);

    /// A jailer has reached a patrol point.
    void OnJailerPatrolOnce();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SpawnOne() override { Spawn(); }
    void DismissFirst() override { DestroyJailer(*_staff.front()); }

    void OnNewInteraction(Engine::Ref<InteractionBase> interaction);
    void SendToRebellion();
    bool IsAnyoneWaiting() const;
    void StaffDesks();
    void ClearIdleDesks();
    StaffRules::Patrol PatrolFigures() const;
    void DrawDebug();

    std::vector<Engine::Ref<InteractionFixed>> _allRegister;
    int _jailerPatrolAddSafetyCount = 0;
};

} // namespace Gaolwick
