// A timeline clip that moves the bound object's CinematicPathFollower along an authored curve.
#pragma once

#include "game/presentation/cinematic/timeline_kit.h"

namespace Engine {
class BezierCurve;
}

namespace Gaolwick {

/// Gives world places for a progress from 0 to 1.
class BasePathProvider : public Engine::Component {
public:
    virtual Engine::Vec3 GetPointByProgress(float progress, bool isReverse) const = 0;
    virtual Engine::Quat GetRotationByProgress(float progress, bool isReverse) const = 0;
};

/// The path of the curve on the same object. That is read as a loop: its very end is its start again.
class CurvePathProvider final : public BasePathProvider {
public:
    Engine::Vec3 GetPointByProgress(float progress, bool isReverse) const override;
    Engine::Quat GetRotationByProgress(float progress, bool isReverse) const override;

    void OnBuilt() override;

private:
    Engine::Ref<Engine::BezierCurve> _curve;
};

class CinematicPathFollower final : public Engine::Component {
public:
    Engine::Ref<BasePathProvider> pathProvider;
    bool FollowPathDirection = false;
    /// Otherwise the object keeps its own height.
    bool UsePathY = false;

    void SetPosByTime(float normalizedTime, bool isReverse);

    FIELDS(pathProvider, FollowPathDirection, UsePathY)
};

class PathFollowerBehaviour final : public BasePlayableBehaviour {
    void OnStart(Engine::SceneObject& binding) override {
        _pathFollower = binding.GetComponent<CinematicPathFollower>();
    }
    void OnUpdate(Engine::SceneObject& binding, float deltaTime) override;

    Engine::Ref<CinematicPathFollower> _pathFollower;
};

class PathFollowerClip final : public BaseClipAsset<PathFollowerBehaviour> {
public:
    bool IsReverse = false;

    DERIVED_FIELDS(TimelineClip, IsReverse)
};

class PathFollowerTrack final : public BaseTrackAsset<> {};

} // namespace Gaolwick
