// A timeline clip that turns the bound object from wherever it stands to given local angles, each the shorter way.
#pragma once

#include "engine/motion/curve.h"
#include "game/presentation/cinematic/timeline_kit.h"

namespace Gaolwick {

class TweenRotRelativeBehaviour final : public BasePlayableBehaviour {
    void OnStart(Engine::SceneObject& binding) override { _rotStart = binding.LocalEulerAngles(); }
    void OnUpdate(Engine::SceneObject& binding, float deltaTime) override;

    Engine::Vec3 _rotStart{0};
};

class TweenRotRelativeClip final : public BaseClipAsset<TweenRotRelativeBehaviour> {
public:
    Engine::Vec3 To{0};
    Engine::Curve AnimationCurve = Engine::Curve::Linear(0, 0, 1, 1);

    DERIVED_FIELDS(TimelineClip, To, AnimationCurve)
};

class TweenRotRelativeTrack final : public BaseTrackAsset<> {};

} // namespace Gaolwick
