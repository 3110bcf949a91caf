// The carriage that brings new prisoners at the prison's set times of day. It drives in, lets them out one by one while
// there are beds, and drives off. A visit that has begun goes on while the prison stands still; nothing of it is saved.
#pragma once

#include "game/framework/singleton.h"

namespace Engine {
class Animator;
class ParticleSystem;
class PathMover;
class WaypointPath;
} // namespace Engine

namespace Gaolwick {

DESCRIBED_ENUM(CarriageState, Null, Enter, PrisonerSpawn, Leave);

class PrisonerSpawnManager final : public LevelManager<PrisonerSpawnManager> {
public:
    Engine::Ref<Engine::PathMover> Carriage;

    /// Sets the alarms of the arrivals and of their notices.
    void OnEnterGameLevelPost();
    /// Sends the carriage now, unless it is on its way or the tutorial has not come that far.
    void StartPrisonerSpawn();
    CarriageState CurrentCarriageState() const { return _currentCarriageState; }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void DrawDebug();

    void AnnounceArrival();
    Engine::Routine Visit();
    Engine::Routine Drive(Engine::Ref<Engine::WaypointPath> path, float seconds);
    Engine::Routine LetPrisonersOut();
    void ShowRunEffect(bool isShown);

    Engine::Ref<Engine::WaypointPath> _enterPath;
    Engine::Ref<Engine::WaypointPath> _leavePath;
    /// Gets the carriage's speed as its parameter "Speed".
    Engine::Ref<Engine::Animator> _carriageAnimator;
    std::vector<Engine::Ref<Engine::ParticleSystem>> _runEffect;
    float _startPlayRunEffectSpeed = 3;
    Engine::Ref<Engine::SceneObject> _prisonerSpawnPoint;
    /// Seconds that it stands before the first prisoner and after the last.
    float _carriageStartStopTime = 5;
    float _enterPathTime = 10;
    float _leavePathTime = 10;

    CarriageState _currentCarriageState = CarriageState::Null;
    /// This visit fills every bed.
    bool _isDebug = false;
    Engine::Vec3 _lastPosition{0};

    FIELDS(Carriage, _enterPath, _leavePath, _carriageAnimator, _runEffect, _startPlayRunEffectSpeed,
           _prisonerSpawnPoint, _carriageStartStopTime, _enterPathTime, _leavePathTime)
};

} // namespace Gaolwick
