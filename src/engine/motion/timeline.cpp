/*
 * Plays clips by walking over entries sorted by start time, each marked as ahead, inside or
 * behind. The marks decide the calls: OnClipPlay on entering, OnClipFrame while inside,
 * OnClipPause on leaving. OnUpdate moves the time, the private Evaluate applies it to the clips,
 * and the wrap mode decides what follows at the end. Clips and listeners can call back into the
 * director, so states and marks are set before they are told, and the playing state is checked
 * again afterwards.
 */
#include "engine/motion/timeline.h"

#include "engine/core/time.h"
#include "engine/scene/registry.h"

#include <cmath>

namespace Engine {

REGISTER_COMPONENT(TimelineTrack);
REGISTER_COMPONENT(PlayableDirector);

void PlayableDirector::Play() {
    // Cancels a start still due from enabling, which would otherwise begin the timeline again at
    // the next update.
    _isPlayDue = false;
    if (std::exchange(_state, State::Playing) != State::Paused)
        Restart();
    Evaluate(0);
}

void PlayableDirector::PlayFrom(float time) {
    _isPlayDue = false;
    // Only a stopped director needs the start calls to its clips; in the other states the time
    // just moves.
    if (_state == State::Stopped)
        Restart();
    _state = State::Playing;
    SetTime(time);
    Evaluate(0);
}

void PlayableDirector::Resume() {
    if (_state == State::Paused)
        Play();
}

void PlayableDirector::SetTime(float time) {
    LeaveClips();
    const float duration = Duration();
    // A loop is a circle: a time past its end lands where the loop would have come round to.
    if (_wrap == DirectorWrap::Loop && duration > 0 && time > duration)
        time = std::fmod(time, duration);
    // The comparison below is strict, so a clip that ends exactly at this time still gets its last
    // frame.
    _time = std::clamp(time, 0.0f, duration);
    // What ended before that time is passed over, so that its calls are not made.
    for (Entry& entry : _entries)
        entry.progress =
            entry.clip && entry.clip->start + entry.clip->duration < _time ? Progress::Behind : Progress::Ahead;
}

void PlayableDirector::Evaluate() {
    // The clips are only evaluated while playing, so that state is borrowed for the call. If a
    // clip pauses or stops the director meanwhile, the newer state is kept.
    const State state = std::exchange(_state, State::Playing);
    Evaluate(0);
    if (_state == State::Playing)
        _state = state;
    // A clip stays entered only while the director plays.
    if (_state != State::Playing)
        LeaveClips();
}

void PlayableDirector::Pause() {
    if (!IsPlaying())
        return;
    _state = State::Paused;
    LeaveClips();
}

void PlayableDirector::Stop() {
    _isPlayDue = false;
    // A second call ends here, so the event is raised once for each run. It comes last, after the
    // time is reset, so that a listener can play again.
    if (std::exchange(_state, State::Stopped) == State::Stopped)
        return;
    LeaveClips();
    _time = 0;
    Stopped();
}

float PlayableDirector::Duration() const {
    if (_duration > 0)
        return _duration;
    float end = 0;
    for (const Entry& entry : _entries)
        if (entry.clip)
            end = std::max(end, entry.clip->start + entry.clip->duration);
    return end;
}

std::vector<Ref<TimelineTrack>> PlayableDirector::Tracks() const {
    std::vector<Ref<TimelineTrack>> tracks = Object().GetComponentsInChildren<TimelineTrack>(Search::IncludeInactive);
    // A track belongs to the nearest director above it, so those of a nested director are left
    // out.
    std::erase_if(tracks, [this](const Ref<TimelineTrack>& track) {
        return track->GetComponentInParent<PlayableDirector>(Search::IncludeInactive) != this;
    });
    return tracks;
}

Ref<TimelineTrack> PlayableDirector::FindTrack(std::string_view name) const {
    Ref<TimelineTrack> found;
    for (const Ref<TimelineTrack>& track : Tracks())
        if (track->Object().Name() == name)
            found = track;
    return found;
}

void PlayableDirector::CollectClips() {
    // The marks are lost with the entries, so a clip that was inside would never hear OnClipPause.
    _entries.clear();
    for (const Ref<TimelineTrack>& track : Tracks())
        for (const Ref<TimelineClip>& clip : track->Object().GetComponents<TimelineClip>())
            _entries.push_back({track, clip});
    // Where one clip hands over to the next within a frame, the later one has the last word.
    std::ranges::stable_sort(_entries, {}, [](const Entry& entry) { return entry.clip->start; });
}

void PlayableDirector::OnUpdate() {
    // The first frame shows the start itself, as this update's delta is not added.
    if (_isPlayDue)
        return Play();
    if (!IsPlaying())
        return;
    const float delta = (_realTime ? Time::UnscaledDelta() : Time::Delta()) * _speed;
    const float duration = Duration();
    // Kept beyond the end so that a loop loses no time: with a duration of 5, reaching 5.2 goes on
    // at 0.2.
    const float reached = _time + delta;
    _time = std::min(reached, duration);
    Evaluate(delta);
    // By now the clips have had their frame at the very end, and one of them may have stopped the
    // director. Hold takes neither branch below and goes on playing at its last time.
    if (reached < duration || !IsPlaying())
        return;

    if (_wrap == DirectorWrap::None) {
        Stop();
    } else if (_wrap == DirectorWrap::Loop && duration > 0) {
        // Marks every clip as ahead, so even one that lies wholly before the carried time is
        // played in the new round.
        Restart();
        _time = Repeat(reached, duration);
        Evaluate(0);
    }
}

void PlayableDirector::Restart() {
    // Clips still inside are told that they are left before any clip hears of the new start.
    LeaveClips();
    _time = 0;
    for (Entry& entry : _entries) {
        entry.progress = Progress::Ahead;
        if (entry.clip)
            entry.clip->OnTimelineStart();
    }
}

void PlayableDirector::Evaluate(float delta) {
    for (Entry& entry : _entries) {
        // Checked for each entry, since the clip before may have paused or stopped the director.
        if (!IsPlaying())
            return;
        if (entry.progress == Progress::Behind || !entry.clip || _time < entry.clip->start)
            continue;
        TimelineClip& clip = *entry.clip;
        SceneObject& binding = entry.track->binding ? *entry.track->binding : Object();
        // A clip of no duration ends as soon as it is reached, and so gets all three calls in one
        // pass.
        const bool ends = _time >= clip.start + clip.duration;
        // Marked first, so that a clip which throws or pauses the director is not played twice.
        if (std::exchange(entry.progress, ends ? Progress::Behind : Progress::Inside) == Progress::Ahead)
            clip.OnClipPlay(binding);
        // The last frame is held to the duration: a clip from 1 to 3 gets 2 at a time of 3.2, not
        // 2.2.
        clip.OnClipFrame({binding, ends ? clip.duration : _time - clip.start, delta});
        if (ends)
            clip.OnClipPause();
    }
}

void PlayableDirector::LeaveClips() {
    for (Entry& entry : _entries) {
        if (entry.progress != Progress::Inside || !entry.clip)
            continue;
        // Ahead again, so that resuming enters the clip anew. Clips already behind keep their mark
        // and are not replayed.
        entry.progress = Progress::Ahead;
        entry.clip->OnClipPause();
    }
}

} // namespace Engine
