// What FlyItemManager sends across the screen, and where it lands. Everything here runs in real time.
#pragma once

#include "engine/tasks/async.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_particles.h"
#include "game/ui/main/fly_item_manager.h"

namespace Gaolwick {

/// Throws the object up to `radius` aside, flies it to a screen pixel, shrinks it and deactivates it.
void ScatterAndFly(Engine::RectTransform& rect, float radius, float scatterSeconds, Engine::Vec2 target,
                   float flySeconds, Engine::Callback<> onLanded);

/// How much of its alpha a flight keeps while it crosses what a page shows (`FlyItemManager::AreasToSpare`).
inline constexpr float kFlightAlphaOverPages = 0.15f;

/// One coin or ingot: it scatters, flies, shrinks, and frees itself in its pool. It fades while it lies over what the
/// pages show.
class FlyItem : public Engine::UiComponent {
public:
    /// Starts from where the object is.
    void Fly(FlyItemType type, Engine::Vec2 target, Engine::Callback<> onLanded);
    void OnLateUpdate() override;
    /// Hides only the picture, so that the pool does not hand the icon out before its flight has ended.
    void Hide() { _itemImage->Object().SetActive(false); }

private:
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Sprite _cashSprite;
    Engine::Sprite _goldSprite;
    Engine::Vec2 _start{0};
    Engine::Vec2 _end{0};
    float _outRadius = 1;
    float _outTimer = 1;
    float _flyTimer = 1;

    FIELDS(_itemImage, _cashSprite, _goldSprite, _outRadius, _outTimer, _flyTimer)
};

/// A trail of sparks from this object to a point. Sparks fade over what the pages show.
class ExpGainEffect : public Engine::UiComponent {
public:
    Engine::Async<> Play(Engine::Vec3 target, Engine::Callback<> onFinished);
    void OnLateUpdate() override;

private:
    Engine::Ref<Engine::UiParticles> _thisParticle;
    Engine::Ref<Engine::SceneObject> _rectEffectEndPoint;
    float _finishDelay = 0.9f;
    Engine::Vec2 _start{0};
    Engine::Vec2 _end{0};

    FIELDS(_thisParticle, _rectEffectEndPoint, _finishDelay)
};

/// The landing points on the top bar.
class FlyItemTarget : public Engine::Component {
public:
    enum Index { kCash, kGem, kExp };

    std::vector<Engine::Ref<Engine::SceneObject>> Targets;

    FIELDS(Targets)
};

} // namespace Gaolwick
