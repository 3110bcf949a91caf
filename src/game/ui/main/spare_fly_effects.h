// Two other looks for a flying reward, which no template uses at present. Both run in real time, between screen pixels.
#pragma once

#include "engine/core/callback.h"
#include "engine/scene/template.h"
#include "engine/ui/rect_transform.h"

namespace Gaolwick {

/// Put it on a particle trail: the trail scatters, flies, shrinks and hides.
class FlyItemParticle : public Engine::UiComponent {
public:
    void Fly(Engine::Vec2 target, Engine::Callback<> onLanded);

private:
    float _outRadius = 1;
    float _outTimer = 0.5f;
    float _flyTimer = 0.5f;

    FIELDS(_outRadius, _outTimer, _flyTimer)
};

/// A coin that waits a moment, then spins along an arc and is destroyed.
class CoinFly2D : public Engine::UiComponent {
public:
    void Fly(Engine::Vec2 target, Engine::Callback<> onLanded);

private:
    float _distAngle = 360;

    FIELDS(_distAngle)
};

/// A burst of such coins from this object.
class CoinFlyBox2D : public Engine::UiComponent {
public:
    /// `rate` multiplies the number of coins.
    void Play(Engine::Vec2 target, float rate, Engine::Callback<> onFirstLanded, Engine::Callback<> onLastLanded);

private:
    Engine::Template _coinPrefab;
    int _min = 10;
    int _max = 16;

    FIELDS(_coinPrefab, _min, _max)
};

} // namespace Gaolwick
