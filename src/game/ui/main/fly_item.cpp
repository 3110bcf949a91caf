#include "game/ui/main/fly_item.h"

#include "engine/core/random.h"
#include "engine/motion/tween.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

namespace {
constexpr float kShrinkSeconds = 0.1f;
} // namespace

void FlyItem::Fly(FlyItemType type, Vec2 target, Callback<> onLanded) {
    const Ref<SceneObject> icon = &Object();
    icon->SetLocalScale(Vec3(1));
    _itemImage->Object().SetActive(true);
    _itemImage->SetSprite(type == FlyItemType::Gem ? _goldSprite : _cashSprite);
    _itemImage->SetNativeSize();

    const Vec2 scatter{Random::Range(-1.0f, 1.0f), Random::Range(-1.0f, 1.0f)};
    const Vec2 scattered = Rectangle().AnchoredPosition() + scatter * _outRadius;
    Tweens::Sequence(this)
        .Append(Tweens::MoveAnchored(icon, scattered, _outTimer).SetEase(Ease::OutBack))
        .Append(Tweens::Move(icon, Vec3(target, 0), _flyTimer))
        .Append(Tweens::Scale(icon, Vec3(0), kShrinkSeconds))
        .SetRealTime()
        .OnComplete(this, [icon, onLanded] {
            icon->SetActive(false);
            onLanded();
        });
}

Async<> ExpGainEffect::Play(Vec3 target, Callback<> onFinished) {
    _rectEffectEndPoint->SetLocalPosition(Object().InverseTransformPoint(target));
    _thisParticle->Play();
    co_await RealSeconds(_finishDelay);
    onFinished();
}

REGISTER_COMPONENT(FlyItem);
REGISTER_COMPONENT(ExpGainEffect);
REGISTER_COMPONENT(FlyItemTarget);

} // namespace Gaolwick
