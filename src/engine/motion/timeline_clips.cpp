#include "engine/motion/timeline_clips.h"

#include "engine/core/format.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

float ClipTime(float time, float length, bool loop) {
    return loop && length > 0 ? Repeat(time, length) : std::min(time, length);
}

} // namespace

REGISTER_COMPONENT(KeyframeClip);
REGISTER_COMPONENT(SkeletalClip);
REGISTER_COMPONENT(EventClip);
REGISTER_COMPONENT(FieldClip);

void KeyframeClip::OnBuilt() {
    if (duration == 0)
        duration = _clip.Length();
}

void KeyframeClip::OnClipFrame(const ClipFrame& frame) {
    _clip.Sample(frame.binding, ClipTime(frame.time, _clip.Length(), _loop));
}

void SkeletalClip::OnClipFrame(const ClipFrame& frame) {
    const Ref<SkeletalPlayer> player = frame.binding.GetComponentInChildren<SkeletalPlayer>();
    if (!player)
        throw Error(Format("\"{0}\" has no skeleton to play \"{1}\" on", frame.binding.Path(), _clip));
    player->Sample(_clip, ClipTime(frame.time * _speed, player->ClipLength(_clip), _loop));
}

void EventClip::OnClipPlay(SceneObject& binding) {
    bool isKnown = false;
    for (const Ref<Component>& component : binding.GetComponents<Component>())
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component.Get()))
            isKnown |= receiver->OnAnimationEvent(_call);
    if (!isKnown)
        throw Error(Format("\"{0}\" has no operation \"{1}\" for its timeline to call", binding.Path(), _call));
}

void FieldClip::OnBuilt() {
    if (duration == 0)
        duration = _curve.Length();
}

void FieldClip::OnClipFrame(const ClipFrame& frame) {
    const float value = _curve.Evaluate(frame.time);
    bool isKnown = false;
    for (const Ref<Component>& component : frame.binding.GetComponents<Component>())
        if (auto* receiver = dynamic_cast<AnimatedFieldReceiver*>(component.Get()))
            isKnown |= receiver->SetAnimatedField(_field, value);
    if (!isKnown)
        throw Error(Format("\"{0}\" has no field \"{1}\" for its timeline to drive", frame.binding.Path(), _field));
}

} // namespace Engine
