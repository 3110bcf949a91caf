// The kinds of timeline clip that the engine brings (see timeline.h).
#pragma once

#include "engine/motion/animation_clip.h"
#include "engine/motion/curve.h"
#include "engine/motion/timeline.h"

namespace Engine {

/// Plays keyframes on the bound object. Without a duration it lasts as long as they do.
class KeyframeClip : public TimelineClip {
public:
    void OnBuilt() override;
    void OnClipFrame(const ClipFrame& frame) override;

private:
    AnimationClip _clip;
    bool _loop = false;

    DERIVED_FIELDS(TimelineClip, _clip, _loop)
};

/// Plays a clip of the `SkeletalPlayer` on or below the bound object.
class SkeletalClip : public TimelineClip {
public:
    void OnClipFrame(const ClipFrame& frame) override;

private:
    std::string _clip;
    bool _loop = true;
    float _speed = 1;

    DERIVED_FIELDS(TimelineClip, _clip, _loop, _speed)
};

/// Implemented by components whose operations an `EventClip` may call.
class AnimationEventReceiver {
public:
    /// Returns false when it has no operation of this name.
    virtual bool OnAnimationEvent(std::string_view name) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

/// Offers the operation to the components of `object`, and then to those of each object above it, until one has it.
/// Returns false when none has.
bool SendAnimationEvent(SceneObject& object, std::string_view name);

/// Calls an operation by name on the bound object's components, or else on those of the nearest object above it that
/// has it. It is an error when none has it.
class EventClip : public TimelineClip {
public:
    void OnClipPlay(SceneObject& binding) override;

private:
    std::string _call;

    DERIVED_FIELDS(TimelineClip, _call)
};

/// Implemented by components whose fields a `FieldClip` may drive.
class AnimatedFieldReceiver {
public:
    /// Returns false when it has no field of this name.
    virtual bool SetAnimatedField(std::string_view name, float value) = 0;

protected:
    ~AnimatedFieldReceiver() = default;
};

/// Drives a number of a script on the bound object along a curve: `<FieldClip field="Alpha" curve="[[0, 1], [0.5,
/// 0]]"/>`. Without a duration it lasts as long as the curve. It is an error when no component has the field.
class FieldClip : public TimelineClip {
public:
    void OnBuilt() override;
    void OnClipFrame(const ClipFrame& frame) override;

private:
    std::string _field;
    Curve _curve;

    DERIVED_FIELDS(TimelineClip, _field, _curve)
};

} // namespace Engine
