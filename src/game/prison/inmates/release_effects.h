// What the player sees of a release: a burst where the prisoner stood, the rewards flying to the top bar, and the man
// walking out of the gate as a citizen. None of it waits for the prison to live, and all of it ends with the prison.
#pragma once

#include "engine/scene/component.h"
#include "engine/tasks/routine.h"

namespace Engine {
class WaypointPath;
} // namespace Engine

namespace Gaolwick {

class CitizenController;
class PrisonerController;

class ReleaseEffects final : public Engine::Component {
public:
    static constexpr int kFeedPriority = 3;

    /// Call it while he is still there. In a prison without a way named "CitizenLeave", nobody walks.
    void PlayCitizenLeaveEffect(const PrisonerController& prisoner);
    /// The amounts have been credited already; the top bar hears of them when they land.
    void FlyCash(int amount, const Engine::Vec3& from);
    void FlyExp(int amount, const Engine::Vec3& from);
    /// A release that was paid while the prison was being opened, out of sight: once the prison is in view and nothing
    /// covers it, the feed names it and its rewards fly from the cell, as they do for a release that is watched.
    void ShowWhenInView(int cash, int exp, const Engine::Vec3& from);

    const std::vector<Engine::Lease<CitizenController>>& AllCitizen() const { return _allCitizen; }

private:
    void OnDestroy() override;

    Engine::Routine PlayReleaseFx(Engine::Vec3 position);
    Engine::Routine WalkAway(Engine::Lease<CitizenController> citizen, Engine::Ref<Engine::WaypointPath> path,
                             float speed);
    Engine::Routine WaitForReward(int amount, Engine::Vec2 screenPoint);
    Engine::Routine WaitForExpReward(int amount, Engine::Vec2 screenPoint);
    Engine::Routine WaitForView(int cash, int exp, Engine::Vec3 from);

    std::vector<Engine::Lease<CitizenController>> _allCitizen;
};

} // namespace Gaolwick
