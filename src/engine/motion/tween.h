// Tweens: values that change over time, started from code.
//
//     Tweens::Scale(icon, Vec3(1), 0.3f).SetEase(Ease::OutBack).SetRealTime().OnComplete(this, &Page::OnShown);
//     co_await Tweens::Sequence(this).Append(Tweens::Move(a, to, 1)).Join(Tweens::Fade(b, 0, 1));
//
// A tween plays from the next motion phase on, in scaled time and easing out, unless told otherwise. It dies silently
// with its owner; an owner that is merely inactive does not stop it. A `Tween` is a handle: it may be dropped, and
// every call on one that is empty or has ended does nothing.
#pragma once

#include "engine/core/callback.h"
#include "engine/core/math.h"
#include "engine/motion/ease.h"
#include "engine/scene/scene_object.h"
#include "engine/tasks/fiber.h"

#include <functional>
#include <memory>
#include <type_traits>

namespace Engine {

class Curve;
namespace Detail {
struct TweenNode;
}

enum class LoopType { Restart, Yoyo };
inline constexpr int kLoopForever = -1;

class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<Detail::TweenNode> node) : _node(std::move(node)) {}

    Tween SetEase(Ease ease, float overshoot = kDefaultOvershoot) const;
    Tween SetEase(const Curve& curve) const;
    /// Waits once, before the first loop.
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    /// Follows unscaled time, so speed-ups and pauses do not touch it.
    Tween SetRealTime(bool realTime = true) const;

    /// Called after each step.
    Tween OnUpdate(Callback<> callback) const;
    Tween OnComplete(Callback<> callback) const;
    /// Called when the tween ends, completed or killed.
    Tween OnKill(Callback<> callback) const;
    template <class Owner, class F>
    Tween OnUpdate(const Owner& owner, F f) const {
        return OnUpdate({owner, std::move(f)});
    }
    template <class Owner, class F>
    Tween OnComplete(const Owner& owner, F f) const {
        return OnComplete({owner, std::move(f)});
    }
    template <class Owner, class F>
    Tween OnKill(const Owner& owner, F f) const {
        return OnKill({owner, std::move(f)});
    }

    /// For sequences. A part must be fully set up and not yet started; from here on it follows the sequence's clock.
    /// `Append` puts it at the end, `Join` beside the part appended last, `Insert` at a time.
    Tween Append(const Tween& part) const;
    Tween Join(const Tween& part) const;
    Tween Insert(float seconds, const Tween& part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> callback) const;
    template <class Owner, class F>
    Tween AppendCallback(const Owner& owner, F f) const {
        return AppendCallback({owner, std::move(f)});
    }

    /// Ends it where it is, or with `complete` jumps to its end first. An endless tween cannot be completed.
    void Kill(bool complete = false) const;
    void Pause() const;
    void Play() const;

    /// True until it completes or is killed.
    bool IsActive() const;
    bool IsPlaying() const;

private:
    std::weak_ptr<Detail::TweenNode> _node;
};

/// Waits until the tween has completed or been killed.
class TweenWait final : public Detail::Wait {
public:
    explicit TweenWait(Tween tween) : _tween(std::move(tween)) {}

private:
    bool IsOver() override { return !_tween.IsActive(); }
    bool Begin(Detail::Fiber&) override { return !IsOver(); }
    Tween _tween;
};

inline TweenWait operator co_await(const Tween& tween) {
    return TweenWait(tween);
}

namespace Tweens {

using Owner = Ref<const Referable>;

/// Calls `apply` with the eased progress, from 0 to 1. `apply` may capture whatever lives as long as `owner`.
Tween Progress(const Owner& owner, float seconds, std::function<void(float)> apply);

/// A number, vector or colour from `from` to `to`.
template <class T, class Set>
Tween Value(const Owner& owner, T from, std::type_identity_t<T> to, float seconds, Set set) {
    return Progress(owner, seconds,
                    [=](float t) mutable { set(t == 1 ? to : static_cast<T>(from + (to - from) * t)); });
}

/// The same from whatever `get` gives when the tween begins, after its delay.
template <class Get, class Set>
Tween To(const Owner& owner, Get get, Set set, std::decay_t<std::invoke_result_t<Get>> to, float seconds) {
    return Progress(owner, seconds, [=, from = to, begun = false](float t) mutable {
        if (!std::exchange(begun, true))
            from = get();
        set(t == 1 ? to : static_cast<decltype(to)>(from + (to - from) * t));
    });
}

/// An empty sequence, to be filled in the same frame.
Tween Sequence(const Owner& owner);
/// Calls `callback` after that long.
Tween DelayedCall(const Owner& owner, float seconds, Callback<> callback);

/// These start from the object's own value, and the object owns them.
Tween Move(const Ref<SceneObject>& object, Vec3 position, float seconds);
Tween LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds);
Tween Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds);
/// Turns the shorter way.
Tween Rotate(const Ref<SceneObject>& object, Quat rotation, float seconds);
Tween LocalRotate(const Ref<SceneObject>& object, Quat rotation, float seconds);
/// Turns about the vertical axis until it faces `point`.
Tween LookAt(const Ref<SceneObject>& object, Vec3 point, float seconds);
/// For UI objects. `Fade` takes the object's group, or its graphic when it has no group.
Tween Fade(const Ref<SceneObject>& object, float alpha, float seconds);
Tween Tint(const Ref<SceneObject>& object, Color color, float seconds);
Tween Fill(const Ref<SceneObject>& object, float amount, float seconds);
Tween MoveAnchored(const Ref<SceneObject>& object, Vec2 position, float seconds);

/// Kills every tween of that owner.
void KillAll(const Owner& owner, bool complete = false);

} // namespace Tweens
} // namespace Engine
