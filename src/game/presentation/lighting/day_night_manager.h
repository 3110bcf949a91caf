// Gives the prison the light of the game's hour. Each game minute it publishes a tint, "_NightColor", and how far
// night has come, "_NightRatio", to all shaders. Night cases at court replace that with the fixed look of hell.
#pragma once

#include "engine/assets/sprite.h"
#include "engine/motion/curve.h"
#include "engine/scene/component.h"
#include "engine/tasks/async.h"

#include <array>

namespace Gaolwick {

DESCRIBED_ENUM(DayNightState, Day, Night, Hell, Disable);

class DayNightManager final : public Engine::Component {
public:
    struct Look {
        Engine::Color color;
        float ratio = 0;
    };

    /// Empty until the main scene has been loaded.
    static Engine::Ref<DayNightManager> Current();
    /// Night begins once the ratio is above 0.8, and lasts until it is below 0.2.
    static DayNightState CurState();

    /// While set, the look is that of noon, even over hell's.
    bool LockMiddleDay = false;

    /// Starts following the game clock.
    void OnEnterGameLevelPost();

    bool HellEnbale() const { return CurState() == DayNightState::Hell; }
    /// Fades to hell's look, or back to the hour's.
    void SetHellEnbale(bool isOn);

    /// The tint, or the whole look, at a fraction of the day.
    Engine::Color EvaluateColor(float time) const;
    Look EvaluateLook(float time) const { return {EvaluateColor(time), _nightRatioCurve.Evaluate(time)}; }
    Look GetCurrNightColorAndRatio() const;
    static void Publish(const Look& look);

    void OnCreate() override;
    void OnUpdate() override;

private:
    /// Says whether the time has changed.
    bool ReadClock();
    void SetNightColor();
    void PublishMask() const;
    void ShowHellEffect(bool isShown) const;
    Engine::Async<> SetColorGradual(Look origin, Look target, float time);

    /// The tints at 0:00, 2:00 and so on.
    std::array<Engine::Color, 12> _skyColor;
    Engine::Color _hellColor;
    /// By fraction of the day.
    Engine::Curve _nightRatioCurve;
    /// For shaders that vary the night across the ground, as "_MaskMap" and "_MaskHalfLength".
    Engine::Sprite _maskMap;
    float _maskHalfLength = 600;
    Engine::MaybeRef<Engine::SceneObject> _hellEffect;

    int _hourOfDay = -1;
    int _minuteOfHour = -1;
    bool _isInitted = false;

    FIELDS(_skyColor, _hellColor, LockMiddleDay, _nightRatioCurve, _maskMap, _maskHalfLength, _hellEffect)
};

/// Shows an object by night and hides it by day.
class DayNightSwitchItem final : public Engine::Component {
public:
    Engine::MaybeRef<Engine::SceneObject> items;

    void OnUpdate() override;

    FIELDS(items)
};

} // namespace Gaolwick
