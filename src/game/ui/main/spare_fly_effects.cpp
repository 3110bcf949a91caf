/*
 * Moves rewards to a target and reports when they land. CoinFlyBox2D creates a burst of coins, and
 * each CoinFly2D flies on its own after a random wait, so they arrive one by one. A counter shared
 * by the whole burst tells the first landing from the last.
 */
#include "game/ui/main/spare_fly_effects.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/ui/main/fly_item.h"

namespace Gaolwick {

using namespace Engine;

namespace {

constexpr float kShortestWait = 0.25f;
constexpr float kLongestWait = 0.45f;
constexpr float kCoinSeconds = 0.5f;
/// How far an arc may bend aside, as a share of its length.
constexpr float kWidestBend = 0.4f;

} // namespace

void FlyItemParticle::Fly(Vec2 target, Callback<> onLanded) {
    ScatterAndFly(Rectangle(), _outRadius, _outTimer, target, _flyTimer, std::move(onLanded));
}

void CoinFly2D::Fly(Vec2 target, Callback<> onLanded) {
    const Vec2 start(Object().Position());
    const Vec2 way = target - start;
    // The control point of the curve, off to one side of the midpoint. On a way of 100 it lies up
    // to 40 aside, and the coin passes up to 20 aside at t = 0.5.
    const Vec2 bend = start + way / 2.0f + Vec2(-way.y, way.x) * Random::Range(-kWidestBend, kWidestBend);
    const auto follow = [this, start, bend, target](float t) {
        Object().SetPosition(Vec3(glm::mix(glm::mix(start, bend, t), glm::mix(bend, target, t), t), 0));
        Object().SetLocalEulerAngles({0, 0, _distAngle * t});
    };
    Tweens::Progress(this, kCoinSeconds, follow)
        .SetDelay(Random::Range(kShortestWait, kLongestWait))
        .SetRealTime()
        .OnComplete(this, [this, onLanded] {
            Object().Destroy();
            onLanded();
        });
}

void CoinFlyBox2D::Play(Vec2 target, float rate, Callback<> onFirstLanded, Callback<> onLastLanded) {
    // A draw of 12 at a rate of 0.5 gives 6 coins. At least one always flies, since without a
    // landing neither callback would run.
    const int count = std::max(1, RoundToInt(static_cast<float>(Random::Range(_min, _max + 1)) * rate));
    // The count sits behind a shared pointer because each coin holds its own copy of the callback.
    // With a single coin, both callbacks run on the same landing.
    const Callback<> onLanded{this, [=, landed = std::make_shared<int>(0)] {
                                  if (++*landed == 1)
                                      onFirstLanded();
                                  if (*landed == count)
                                      onLastLanded();
                              }};
    for (int i = 0; i < count; ++i)
        Instantiate(_coinPrefab, &Object())->GetComponent<CoinFly2D>()->Fly(target, onLanded);
}

REGISTER_COMPONENT(FlyItemParticle);
REGISTER_COMPONENT(CoinFly2D);
REGISTER_COMPONENT(CoinFlyBox2D);

} // namespace Gaolwick
