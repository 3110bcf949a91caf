/*
 * Moves reward icons by a tween and exp sparks by a particle system, then calls back. Both note
 * their start and end when they set off, because the late update passes these to FlyItemManager to
 * learn over which parts of the screen the flight should fade. The object must therefore stand at
 * its source before Fly or Play is called.
 */
#include "game/ui/main/fly_item.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"
#include "game/framework/ui/screen_areas.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr float kShrinkSeconds = 0.1f;
} // namespace

void ScatterAndFly(RectTransform& rect, float radius, float scatterSeconds, Vec2 target, float flySeconds,
                   Callback<> onLanded) {
    const Ref<SceneObject> object = &rect.Object();
    // A pooled object comes back from its last flight shrunk to nothing.
    object->SetLocalScale(Vec3(1));
    // The two axes are drawn apart: with a radius of 100, a draw of 0.5 and -1 moves the object by
    // 50 and -100.
    const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    Tweens::Sequence(object)
        .Append(Tweens::MoveAnchored(object, rect.AnchoredPosition() + scatter * radius, scatterSeconds)
                    .SetEase(Ease::OutBack))
        .Append(Tweens::Move(object, Vec3(target, 0), flySeconds))
        .Append(Tweens::Scale(object, Vec3(0), kShrinkSeconds))
        .SetRealTime()
        .OnComplete(object, [object, onLanded] {
            // The callback may start a flight, which must not be given this object while its tween is still ending.
            onLanded();
            object->SetActive(false);
        });
}

void FlyItem::Fly(FlyItemType type, Vec2 target, Callback<> onLanded) {
    _start = Vec2(Object().Position());
    _end = target;
    // Undoes Hide, and the next line undoes any fading left from an earlier flight.
    _itemImage->Object().SetActive(true);
    _itemImage->SetAlpha(1);
    _itemImage->SetSprite(type == FlyItemType::Gem ? _goldSprite : _cashSprite);
    _itemImage->SetNativeSize();
    ScatterAndFly(Rectangle(), _outRadius, _outTimer, target, _flyTimer, std::move(onLanded));
}

void FlyItem::OnLateUpdate() {
    const Ref<FlyItemManager> flights = FlyItemManager::Instance();
    if (!flights || !_itemImage->Object().IsActiveInHierarchy())
        return;
    const bool isClear =
        ScreenAreas::IsClear(_itemImage->Rectangle().ScreenRect(), flights->AreasToSpare(_start, _end));
    _itemImage->SetAlpha(isClear ? 1 : kFlightAlphaOverPages);
}

Async<> ExpGainEffect::Play(Vec3 target, Callback<> onFinished) {
    _start = Vec2(Object().Position());
    _end = Vec2(target);
    _rectEffectEndPoint->SetLocalPosition(Object().InverseTransformPoint(target));
    _thisParticle->Play();
    // The callback follows a fixed delay, not the death of the last spark, so the late update may
    // still have sparks to fade after it.
    co_await RealSeconds(_finishDelay);
    onFinished();
}

void ExpGainEffect::OnLateUpdate() {
    const Ref<FlyItemManager> flights = FlyItemManager::Instance();
    if (flights && _thisParticle->IsAlive())
        _thisParticle->SetFadeAreas(flights->AreasToSpare(_start, _end), kFlightAlphaOverPages);
}

REGISTER_COMPONENT(FlyItem);
REGISTER_COMPONENT(ExpGainEffect);
REGISTER_COMPONENT(FlyItemTarget);

} // namespace Gaolwick
