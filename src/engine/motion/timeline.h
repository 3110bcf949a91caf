// Timelines: clips laid out in time on named tracks, and played by a director.
//
//     <PlayableDirector name="Cutscene" wrap="Hold" realTime="true">
//       <TimelineTrack name="Hero" binding="Model">
//         <SkeletalClip start="0" duration="2" clip="Walk"/>
//         <EventClip start="1.5" call="Stumble"/>
//       </TimelineTrack>
//     </PlayableDirector>
//
// Tracks are objects below the director, and clips are their components. timeline_clips.h has the engine's own kinds.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

struct ClipFrame {
    /// What the track is bound to; the director's object for a track without a binding.
    SceneObject& binding;
    /// Seconds since the clip's start, up to its duration.
    float time;
    float delta;
};

/// Base of all clips. A clip that the director passes is played for at least one frame, however short it is.
class TimelineClip : public Component {
public:
    float start = 0;
    float duration = 0;

    /// The director starts from the beginning.
    virtual void OnTimelineStart() {}
    /// The director's time has entered the clip, or it resumes inside it.
    virtual void OnClipPlay(SceneObject& /*binding*/) {}
    /// Each frame while the clip plays; the last of them is at its very end.
    virtual void OnClipFrame(const ClipFrame&) {}
    /// The director's time has left the clip, or the director pauses or stops inside it.
    virtual void OnClipPause() {}

    FIELDS(start, duration)
};

class TimelineTrack : public Component {
public:
    /// May be changed at any time.
    MaybeRef<SceneObject> binding;

    FIELDS(binding)
};

/// At the end, a director stops, holds its last frame or starts over.
DESCRIBED_ENUM(DirectorWrap, None, Hold, Loop);

class PlayableDirector : public Component {
public:
    /// Raised by `Stop`, by disabling and at an end that neither holds nor loops. Pausing and holding do not raise it.
    Event<> Stopped;

    /// Resumes when paused, and otherwise starts from the beginning. The first frame shows inside this call.
    void Play();
    /// Starts from that time, whatever it was doing.
    void PlayFrom(float time);
    void Pause();
    /// Goes on only when paused: an idle director stays idle.
    void Resume();
    void Stop();
    /// Also true while it holds at the end.
    bool IsPlaying() const { return _state == State::Playing; }
    bool IsPaused() const { return _state == State::Paused; }

    float Time() const { return _time; }
    /// Moves to that time, passing over the clips that ended before it. A loop takes a time past its end round again
    /// from the start; otherwise the time is clamped to the timeline. The clips show it at the next frame or
    /// `Evaluate`.
    void SetTime(float time);
    /// Shows the current time now, in any state.
    void Evaluate();
    /// As authored, or else the end of the last clip.
    float Duration() const;
    void SetRealTime(bool realTime) { _realTime = realTime; }
    DirectorWrap Wrap() const { return _wrap; }
    void SetWrap(DirectorWrap wrap) { _wrap = wrap; }
    /// A factor on the time that passes; 1 as authored.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    std::vector<Ref<TimelineTrack>> Tracks() const;
    /// The last track with this name, or none.
    Ref<TimelineTrack> FindTrack(std::string_view name) const;

    /// Finds the clips anew, after some have been added by code. Call it only while stopped.
    void CollectClips();

    void OnBuilt() override { CollectClips(); }
    void OnEnable() override { _isPlayDue = _playOnEnable; }
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    enum class State { Stopped, Playing, Paused };
    enum class Progress { Ahead, Inside, Behind };
    struct Entry {
        Ref<TimelineTrack> track;
        Ref<TimelineClip> clip;
        Progress progress = Progress::Ahead;
    };

    void Restart();
    void Evaluate(float delta);
    void LeaveClips();

    DirectorWrap _wrap = DirectorWrap::None;
    /// It then starts in its first update, when everything around it has been created.
    bool _playOnEnable = false;
    bool _realTime = false;
    float _duration = 0;
    float _speed = 1;

    std::vector<Entry> _entries;
    State _state = State::Stopped;
    bool _isPlayDue = false;
    float _time = 0;

    FIELDS(_wrap, _playOnEnable, _realTime, _duration, _speed)
};

} // namespace Engine
