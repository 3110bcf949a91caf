/*
 * Applies a timeline's time to a bound object. Keyframe and field clips built without a duration
 * take their content's length, then show one moment per frame; skeletal clips do so through a
 * player found on the object, and event clips make their call when played. Events and fields share
 * one search that climbs from the bound object through its parents. A skeleton, operation or field
 * that cannot be found raises an error naming the object.
 */
#include "engine/motion/timeline_clips.h"

#include "engine/core/format.h"
#include "engine/render/skeletal_player.h"
#include "engine/scene/registry.h"

namespace Engine {
namespace {

// A clip that does not loop holds its last moment: at time 5 a clip of 2 seconds shows 2, while a
// looping one shows 1. The length check keeps a zero length out of `Repeat`.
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
    // Speed is applied before wrapping, so at speed 2 a looping clip of 4 seconds stands at 2
    // after 3 seconds.
    player->Sample(_clip, ClipTime(frame.time * _speed, player->ClipLength(_clip), _loop));
}

/// Offers the bound object's components, and then those of each object above it, until one takes it.
template <class Receiver, class Offer>
static bool OfferUpwards(SceneObject& binding, Offer offer) {
    for (SceneObject* object = &binding; object; object = object->Parent().Get()) {
        bool isKnown = false;
        // Every receiver on one object gets the offer, even after another has taken it; only the
        // climb stops.
        for (const Ref<Component>& component : object->GetComponents<Component>())
            if (auto* receiver = dynamic_cast<Receiver*>(component.Get()))
                isKnown |= offer(*receiver);
        if (isKnown)
            return true;
    }
    return false;
}

bool SendAnimationEvent(SceneObject& object, std::string_view name) {
    return OfferUpwards<AnimationEventReceiver>(
        object, [name](AnimationEventReceiver& receiver) { return receiver.OnAnimationEvent(name); });
}

void EventClip::OnClipPlay(SceneObject& binding) {
    if (!SendAnimationEvent(binding, _call))
        throw Error(Format("\"{0}\" has no operation \"{1}\" for its timeline to call", binding.Path(), _call));
}

void FieldClip::OnBuilt() {
    if (duration == 0)
        duration = _curve.Length();
}

void FieldClip::OnClipFrame(const ClipFrame& frame) {
    const float value = _curve.Evaluate(frame.time);
    const bool isKnown = OfferUpwards<AnimatedFieldReceiver>(
        frame.binding, [&](AnimatedFieldReceiver& receiver) { return receiver.SetAnimatedField(_field, value); });
    if (!isKnown)
        throw Error(Format("\"{0}\" has no field \"{1}\" for its timeline to drive", frame.binding.Path(), _field));
}

} // namespace Engine
