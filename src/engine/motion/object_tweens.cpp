// The tweens of scene objects. Each object owns its tweens, so they can hold it by a plain pointer.
#include "engine/motion/animated_property.h"
#include "engine/motion/tween.h"

namespace Engine::Tweens {
namespace {

// Properties of every size travel as a Vec4, so callers pad the smaller ones.
Tween Animate(const Ref<SceneObject>& object, AnimatedProperty property, Vec4 to, float seconds) {
    SceneObject* target = &*object;
    return To(
        object, [=] { return GetProperty(*target, property); },
        [=](Vec4 value) { SetProperty(*target, property, value); }, to, seconds);
}

template <class Get>
Tween Turn(const Ref<SceneObject>& object, Get get, void (SceneObject::*set)(const Quat&), Quat to, float seconds) {
    // The starting rotation is read at the first step, not when the tween is made, so a tween that
    // begins late starts from where the object is by then. It is read only once: reading it at
    // each step would blend from an already turned rotation. The lambda is mutable because it
    // keeps that value.
    return Progress(object, seconds, [=, target = &*object, from = std::optional<Quat>()](float t) mutable {
        if (!from)
            from = (target->*get)();
        (target->*set)(Slerp(*from, to, t));
    });
}

} // namespace

// This goes through the object's Position and SetPosition, while LocalMove uses the animated
// property.
Tween Move(const Ref<SceneObject>& object, Vec3 position, float seconds) {
    SceneObject* target = &*object;
    return To(
        object, [=] { return target->Position(); }, [=](Vec3 value) { target->SetPosition(value); }, position, seconds);
}

Tween LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds) {
    return Animate(object, AnimatedProperty::Position, Vec4(position, 0), seconds);
}

Tween Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds) {
    return Animate(object, AnimatedProperty::Scale, Vec4(scale, 0), seconds);
}

Tween Rotate(const Ref<SceneObject>& object, Quat rotation, float seconds) {
    return Turn(object, &SceneObject::Rotation, &SceneObject::SetRotation, rotation, seconds);
}

Tween LocalRotate(const Ref<SceneObject>& object, Quat rotation, float seconds) {
    return Turn(object, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation, rotation, seconds);
}

// The heading is worked out at the call, so the tween does not follow later moves of the object or
// the point.
Tween LookAt(const Ref<SceneObject>& object, Vec3 point, float seconds) {
    // Dropping the height keeps the object upright: from the origin, (3, 5, 4) gives a heading of
    // (0.6, 0, 0.8).
    const Vec3 heading = Normalized((point - object->Position()) * Vec3(1, 0, 1));
    // A point straight above or below leaves no heading. The target is then the rotation at the
    // time of the call, and the tween still takes its full time.
    return Rotate(object, heading == Vec3(0) ? object->Rotation() : LookRotation(heading), seconds);
}

Tween Fade(const Ref<SceneObject>& object, float alpha, float seconds) {
    // The one number fills all four parts, so it does not matter which of them the property uses.
    // Fill does the same.
    return Animate(object, AnimatedProperty::Alpha, Vec4(alpha), seconds);
}

Tween Tint(const Ref<SceneObject>& object, Color color, float seconds) {
    return Animate(object, AnimatedProperty::Color, {color.r, color.g, color.b, color.a}, seconds);
}

Tween Fill(const Ref<SceneObject>& object, float amount, float seconds) {
    return Animate(object, AnimatedProperty::Fill, Vec4(amount), seconds);
}

Tween MoveAnchored(const Ref<SceneObject>& object, Vec2 position, float seconds) {
    return Animate(object, AnimatedProperty::AnchoredPosition, Vec4(position, 0, 0), seconds);
}

} // namespace Engine::Tweens
