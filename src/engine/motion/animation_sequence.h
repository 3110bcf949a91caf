// A short authored animation: steps that follow or overlap each other, played forward or backward.
//
//     <AnimationSequence autoPlay="true">
//       <Set field="steps">[{"target": "Panel", "property": "Scale", "from": 0.8, "duration": 0.25, "ease": "OutBack"},
//                           {"join": true, "property": "Alpha", "from": 0}]</Set>
//     </AnimationSequence>
//
// The values that the targets have when the sequence is first used are their rest values. It runs only while its object
// is active, and goes on from where it was when the object comes back.
#pragma once

#include "engine/motion/animated_property.h"
#include "engine/motion/ease.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine {

struct AnimationStep {
    /// The sequence's own object when empty.
    Ref<SceneObject> target;
    AnimatedProperty property = AnimatedProperty::Scale;
    /// Without `from` it starts where the step before left the property. Without `to` or `by` it ends at the rest
    /// value.
    std::optional<Vec4> from;
    std::optional<Vec4> to;
    std::optional<Vec4> by;
    /// Starts together with the step before instead of after all of them.
    bool join = false;
    float delay = 0;
    /// Of one loop. A joined step without one lasts as long as the step before.
    std::optional<float> duration;
    Ease ease = Ease::Unset;
    int loops = 1;
    bool yoyo = false;

    void ReadFrom(const Json& json, Decoder& decoder);
};

class AnimationSequence : public Component {
public:
    /// Raised whenever a play reaches its end, in either direction, before that play's own callback.
    Event<> Finished;

    /// Plays forward from the start. A later play, a rewind or a reset drops `onComplete`.
    void Play(Callback<> onComplete = {}) { PlayForward(true, std::move(onComplete)); }
    /// With `resetFirst` from the start, which shows at once; otherwise from where it is.
    void PlayForward(bool resetFirst = true, Callback<> onComplete = {});
    /// With `completeFirst` from the end, which shows at once; otherwise from where it is.
    void PlayBackward(bool completeFirst = true, Callback<> onComplete = {});
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = true; }
    /// Stops and shows the start.
    void Rewind();
    /// Stops and gives the targets their rest values.
    void ResetToInitialState();
    /// Stops and shows the end. A play that was under way finishes inside this call.
    void Complete();

    bool IsPlaying() const { return _isPlaying; }
    /// Of one loop, without the delay.
    float Duration();

    void OnEnable() override;
    void OnUpdate() override;

private:
    /// A step with its times and values worked out.
    struct Segment {
        const AnimationStep* step;
        float start;
        float duration;
        Vec4 from;
        Vec4 to;

        Vec4 ValueAt(float time) const;
    };
    /// One property of one object, with the segments that change it.
    struct Channel {
        Ref<SceneObject> target;
        AnimatedProperty property;
        Vec4 rest;
        std::vector<Segment> segments;
    };

    void Prepare();
    Channel& ChannelOf(const AnimationStep& step);
    double EndTime();
    void Show();
    void Halt();
    void Finish();

    std::vector<AnimationStep> _steps;
    /// Plays from the start each time it is enabled.
    bool _autoPlay = false;
    bool _realTime = true;
    float _delay = 0;
    /// -1 for ever.
    int _loops = 1;
    bool _yoyo = false;

    std::vector<Channel> _channels;
    float _duration = 0;
    double _time = 0;
    bool _isPlaying = false;
    bool _isForward = true;
    Callback<> _onComplete;

    FIELDS(_steps, _autoPlay, _realTime, _delay, _loops, _yoyo)
};

} // namespace Engine
