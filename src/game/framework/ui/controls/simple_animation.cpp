/*
 * Keeps one current clip and moves its time forwards or backwards in each frame, posing the object
 * with Sample. Play by name looks the clip up and hands a copy to the other Play, which ends the
 * old clip, resets the playback and shows the starting pose. OnUpdate then carries the time on and
 * lets the wrap mode decide what happens at either end. Endings go through Stop, which raises
 * OnClipEnd if asked to.
 */
#include "game/framework/ui/controls/simple_animation.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"

namespace Gaolwick {

using namespace Engine;

REGISTER_COMPONENT(SimpleAnimation);

void SimpleAnimation::OnEnable() {
    if (Mode == ControlMode::AutoPlay && AutoPlayClip)
        Play(AnimationClipInfo{std::string(kAutoPlayName), AutoPlayClip});
}

void SimpleAnimation::Play(std::string_view playName, std::optional<bool> forward, std::optional<WrapMode> wrapMode) {
    if (const AnimationClipInfo* info = GetClipInfo(playName))
        Play(*info, forward, wrapMode);
    else
        Log::Error("播放动画失败，找不到动画片段，playName:" + std::string(playName));
}

void SimpleAnimation::Play(AnimationClipInfo info, std::optional<bool> forward, std::optional<WrapMode> wrapMode) {
    if (!Object().IsActiveInHierarchy())
        return;
    // Turning keeps the clip time and the wrap mode: a clip 0.3 seconds in runs back from 0.3, and
    // the wrapMode argument is not used.
    if (forward && CurrentClip && CurrentClip->Clip == info.Clip) {
        CurrentForwardPlay = *forward;
        return;
    }
    // Comes before the new state is written, because Stop clears the playback and its callback may
    // start another clip, which this one then replaces.
    Stop(true);
    CurrentForwardPlay = forward.value_or(true);
    CurrentClipTime = CurrentForwardPlay ? 0 : info.Clip.Length();
    CurrentWrapMode = wrapMode.value_or(DefaultWrapMode);
    CurrentClip = std::move(info);
    CurrentClip->Clip.Sample(Object(), CurrentClipTime);
    _isPlaying = true;
    // Lets the starting pose stand for this frame, even if OnUpdate still runs in it.
    _startFrame = Time::Frame();
}

void SimpleAnimation::Stop(bool withEndCallBack) {
    // Moved out first, since the callback needs the clip after CurrentClip is emptied; a second
    // Stop finds no clip and raises nothing.
    const std::optional<AnimationClipInfo> ended = std::exchange(CurrentClip, std::nullopt);
    CurrentPlayTime = 0;
    CurrentClipTime = 0;
    CurrentWrapMode = DefaultWrapMode;
    _isPlaying = false;
    // Last, so that the callback can start the next clip.
    if (ended && withEndCallBack)
        OnClipEnd(*ended);
}

void SimpleAnimation::OnUpdate() {
    if (!_isPlaying || !CurrentClip || Time::Frame() == _startFrame)
        return;
    const float length = CurrentClip->Clip.Length();
    const float step = (UseRealTime ? Time::UnscaledDelta() : Time::Delta()) * Speed;
    float time = CurrentClipTime + (CurrentForwardPlay ? step : -step);
    if (time < 0 || time > length) {
        if (CurrentWrapMode == WrapMode::Once) {
            CurrentClip->Clip.Sample(Object(), time);
            return Stop(true);
        }
        if (CurrentWrapMode == WrapMode::PingPong) {
            // In a clip of 1 second, 1.2 turns into 0.8 going back, and -0.2 into 0.2 going
            // forward.
            CurrentForwardPlay = !CurrentForwardPlay;
            // A frame can be longer than the whole clip.
            time = std::clamp(time < 0 ? -time : 2 * length - time, 0.0f, length);
        } else {
            time = time < 0 ? length : 0;
        }
    }
    CurrentPlayTime += step;
    CurrentClipTime = time;
    // A step of 0, as when scaled time stands still, leaves a pose set from elsewhere untouched.
    if (step > 0)
        CurrentClip->Clip.Sample(Object(), time);
}

const AnimationClipInfo* SimpleAnimation::GetClipInfo(std::string_view playName) const {
    // The first entry wins where names repeat, and the returned pointer holds only until Clips
    // changes.
    const auto found = std::ranges::find(Clips, playName, &AnimationClipInfo::PlayName);
    return found == Clips.end() ? nullptr : &*found;
}

AnimationClip SimpleAnimation::GetClip(std::string_view playName) const {
    const AnimationClipInfo* info = GetClipInfo(playName);
    return info ? info->Clip : AnimationClip();
}

std::vector<AnimationClip> SimpleAnimation::GetAnimationClips() const {
    std::vector<AnimationClip> clips;
    if (AutoPlayClip)
        clips.push_back(AutoPlayClip);
    for (const AnimationClipInfo& info : Clips)
        clips.push_back(info.Clip);
    return clips;
}

void SimpleAnimation::SampleAnimationFirstFrame(std::string_view playName) {
    if (const AnimationClip clip = GetClip(playName))
        clip.Sample(Object(), 0);
    else
        Log::Error("采样动画第一帧失败，找不到动画片段，playName:" + std::string(playName));
}

void SimpleAnimation::SampleAnimationLastFrame(std::string_view playName) {
    if (const AnimationClip clip = GetClip(playName))
        clip.Sample(Object(), clip.Length());
    else
        Log::Error("采样动画最后一帧失败，找不到动画片段，playName:" + std::string(playName));
}

} // namespace Gaolwick
