/*
 * Plays authored steps by working out, for a moment in time, the value of each property they
 * touch. On first use the steps become channels, one for each pair of object and property, holding
 * segments with fixed times and values. Each update moves `_time` and `Show` poses the targets
 * from it alone, so playing backward, jumping to an end and looping share one path.
 */
#include "engine/motion/animation_sequence.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kDefaultStepSeconds = 0.25f;

// The values can be read only once the property is known.
struct AuthoredStep : AnimationStep {
    Json from;
    Json to;
    Json by;

    FIELDS(target, property, from, to, by, join, delay, duration, ease, loops, yoyo)
};

// How far through its current loop, 0..1, something is at `time`. Loops below 0 never end.
float LoopProgress(double time, float duration, int loops, bool yoyo) {
    if (time < 0)
        return 0;
    // Testing for the end first keeps a zero duration or an infinite time out of the division.
    // With duration 2 and yoyo, time 2.5 is 0.25 into loop 1, which runs back, so the result is
    // 0.75. Two such loops end at 0.
    const bool ended = duration <= 0 || (loops >= 0 && time >= duration * static_cast<float>(loops));
    const double loop = ended ? std::max(loops, 1) - 1 : std::floor(time / duration);
    const auto progress = static_cast<float>(ended ? 1 : time / duration - loop);
    return yoyo && std::fmod(loop, 2) == 1 ? 1 - progress : progress;
}

} // namespace

REGISTER_COMPONENT(AnimationSequence);

void AnimationStep::ReadFrom(const Json& json, Decoder& decoder) {
    AuthoredStep authored;
    // The assignment below keeps only the `AnimationStep` part. Its own `from`, `to` and `by` are
    // still empty then, and are filled once `property` is known.
    Codec<AuthoredStep>::ReadDescribed(json, authored, decoder);
    *this = authored;
    if (loops < 1)
        throw Error("a step needs at least one loop; only a whole sequence can be endless");
    const auto read = [&](const Json& value) {
        return value.IsNull() ? std::nullopt : std::optional(ReadPropertyValue(property, value, decoder));
    };
    from = read(authored.from);
    to = read(authored.to);
    by = read(authored.by);
}

Vec4 AnimationSequence::Segment::ValueAt(float time) const {
    const float eased = Evaluate(step->ease, LoopProgress(time - start, duration, step->loops, step->yoyo));
    return eased == 1 ? to : from + (to - from) * eased;
}

void AnimationSequence::PlayForward(bool resetFirst, Callback<> onComplete) {
    // This comes before the callback is stored, because `Rewind` drops the callback and stops the
    // play.
    if (resetFirst)
        Rewind();
    _onComplete = std::move(onComplete);
    _isForward = true;
    _isPlaying = true;
}

void AnimationSequence::PlayBackward(bool completeFirst, Callback<> onComplete) {
    if (completeFirst) {
        _time = EndTime();
        Show();
    }
    _onComplete = std::move(onComplete);
    _isForward = false;
    _isPlaying = true;
}

void AnimationSequence::Rewind() {
    Halt();
    Show();
}

void AnimationSequence::ResetToInitialState() {
    Halt();
    // Before the first `Prepare` there are no channels, and so nothing to give back.
    for (const Channel& channel : _channels)
        if (channel.target)
            SetProperty(*channel.target, channel.property, channel.rest);
}

void AnimationSequence::Complete() {
    _time = EndTime();
    Show();
    if (_isPlaying)
        Finish();
}

float AnimationSequence::Duration() {
    Prepare();
    return _duration;
}

void AnimationSequence::OnEnable() {
    if (_autoPlay)
        Play();
}

void AnimationSequence::OnUpdate() {
    if (!_isPlaying)
        return;
    const float delta = _realTime ? Time::UnscaledDelta() : Time::Delta();
    _time = std::max(_time + (_isForward ? delta : -delta), 0.0);
    // The clamp to zero above makes the exact comparison work. An endless sequence ends only when
    // played backward.
    const bool ended = _isForward ? _loops >= 0 && _time >= EndTime() : _time == 0;
    if (ended && _isForward)
        _time = EndTime();
    Show();
    if (ended)
        Finish();
}

void AnimationSequence::Prepare() {
    // Channels mark the work as done, so the rest values are read only once.
    if (!_channels.empty())
        return;
    float groupStart = 0;
    float duration = kDefaultStepSeconds;
    for (const AnimationStep& step : _steps) {
        // `_duration` is the latest end so far. After a step of 1 s, one joined with delay 0.5 and
        // no duration runs from 0.5 to 1.5, and the next unjoined step starts at 1.5.
        if (!step.join)
            groupStart = _duration;
        duration = step.duration.value_or(step.join ? duration : kDefaultStepSeconds);

        Channel& channel = ChannelOf(step);
        // Asking for infinity gives the value that the earlier segment ends on, which after two
        // yoyo loops is its `from`.
        const Vec4 before = channel.segments.empty() ? channel.rest : channel.segments.back().ValueAt(INFINITY);
        const Vec4 from = step.from.value_or(before);
        const Vec4 to = step.by ? from + *step.by : step.to.value_or(channel.rest);
        const float start = groupStart + step.delay;
        // The segment points into `_steps`, which must not be resized from here on.
        channel.segments.push_back({&step, start, duration, from, to});
        _duration = std::max(_duration, start + duration * static_cast<float>(step.loops));
    }
}

AnimationSequence::Channel& AnimationSequence::ChannelOf(const AnimationStep& step) {
    const Ref<SceneObject> target = step.target ? step.target : Object();
    for (Channel& channel : _channels)
        if (channel.target == target && channel.property == step.property)
            return channel;
    return _channels.emplace_back(Channel{target, step.property, GetProperty(*target, step.property), {}});
}

double AnimationSequence::EndTime() {
    // An endless sequence counts as one loop here, which gives `Complete` and `PlayBackward` an
    // end to go to.
    return static_cast<double>(_delay) + Duration() * static_cast<float>(std::max(_loops, 1));
}

void AnimationSequence::Show() {
    const float progress = _time > 0 ? LoopProgress(_time - _delay, Duration(), _loops, _yoyo) : 0;
    // The two ends are exact, whatever rounding and steps of no length would make of them.
    const float time = progress == 0 ? -1 : progress == 1 ? INFINITY : progress * _duration;
    // At time 0 `Duration` was not called above, so the channels may not exist yet.
    Prepare();
    for (const Channel& channel : _channels) {
        const Segment* current = &channel.segments.front();
        // The last segment in authored order that has started wins. Before any has, the first one
        // shows its `from`, so a delayed fade from 0 is already at 0.
        for (const Segment& segment : channel.segments)
            if (segment.start <= time)
                current = &segment;
        if (channel.target)
            SetProperty(*channel.target, channel.property, current->ValueAt(time));
    }
}

void AnimationSequence::Halt() {
    _isPlaying = false;
    _isForward = true;
    _onComplete = {};
    _time = 0;
}

void AnimationSequence::Finish() {
    _isPlaying = false;
    // Taken out before anyone is told, so that a listener may start a new play with its own
    // callback while this one still runs.
    const Callback<> onComplete = std::exchange(_onComplete, {});
    Finished();
    onComplete();
}

} // namespace Engine
