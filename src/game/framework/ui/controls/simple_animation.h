// Plays named keyframe clips on its object: either way, once, looping or to and fro.
#pragma once

#include "engine/motion/animation_clip.h"
#include "engine/scene/component.h"

#include <optional>

namespace Gaolwick {

DESCRIBED_ENUM(WrapMode, Once, Loop, PingPong);

/// AutoPlay starts AutoPlayClip whenever the component is enabled.
DESCRIBED_ENUM(ControlMode, Code, AutoPlay);

struct AnimationClipInfo {
    std::string PlayName;
    Engine::AnimationClip Clip;

    FIELDS(PlayName, Clip)
};

class SimpleAnimation : public Engine::Component {
public:
    bool UseRealTime = true;
    float Speed = 1;
    WrapMode DefaultWrapMode = WrapMode::Once;
    ControlMode Mode = ControlMode::Code;
    std::vector<AnimationClipInfo> Clips;
    Engine::AnimationClip AutoPlayClip;

    /// Called when a clip runs out, is replaced, is stopped with a callback, or is cut off by disabling.
    Engine::Callback<const AnimationClipInfo&> OnClipEnd;

    // The present playback.
    std::optional<AnimationClipInfo> CurrentClip;
    float CurrentPlayTime = 0; ///< Since it began.
    float CurrentClipTime = 0;
    WrapMode CurrentWrapMode = WrapMode::Once;
    bool CurrentForwardPlay = false;

    /// Starts the clip; but given a direction, the current clip only turns that way. Does nothing while the object is
    /// inactive. An unknown name is logged.
    void Play(std::string_view playName, std::optional<bool> forward = {}, std::optional<WrapMode> wrapMode = {});
    void Play(AnimationClipInfo info, std::optional<bool> forward = {}, std::optional<WrapMode> wrapMode = {});
    void ForwardPlay(std::string_view playName, std::optional<WrapMode> wrapMode = {}) {
        Play(playName, true, wrapMode);
    }
    void BackwardPlay(std::string_view playName, std::optional<WrapMode> wrapMode = {}) {
        Play(playName, false, wrapMode);
    }
    void Stop(bool withEndCallBack);
    void Pause() { _isPlaying = false; }
    void Resume() { _isPlaying = CurrentClip.has_value(); }
    bool IsPlaying() const { return _isPlaying; }

    /// Null, or no clip, for an unknown name.
    const AnimationClipInfo* GetClipInfo(std::string_view playName) const;
    Engine::AnimationClip GetClip(std::string_view playName) const;
    std::vector<Engine::AnimationClip> GetAnimationClips() const;

    /// These pose the object and leave the playback alone.
    void SampleAnimationFirstFrame(std::string_view playName = kAutoPlayName);
    void SampleAnimationLastFrame(std::string_view playName = kAutoPlayName);

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override { Stop(true); }

private:
    static constexpr std::string_view kAutoPlayName = "AutoPlay";

    bool _isPlaying = false;
    long long _startFrame = 0;

    FIELDS(UseRealTime, Speed, DefaultWrapMode, Mode, Clips, AutoPlayClip)
};

} // namespace Gaolwick
