// Music and sounds in timelines, played through the AudioManager so that the player's settings hold.
//
//     <TimelineTrack name="Audio">
//       <GameAudioStopMusicAsset fadeOut="0.5"/>
//       <GameAudioPlayAsset start="1.2" type="Sound" clip="sounds/gong"/>
//     </TimelineTrack>
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/motion/timeline.h"

namespace Gaolwick {

DESCRIBED_ENUM(GameAudioClipType, Sound, Music);

/// Base of the clips that act once, as they begin.
class GameAudioCue : public Engine::TimelineClip {
public:
    GameAudioCue() { duration = 0.1f; }
};

/// Does nothing without a clip.
class GameAudioPlayAsset : public GameAudioCue {
public:
    void OnClipPlay(Engine::SceneObject&) override;

    GameAudioClipType Type = GameAudioClipType::Sound;
    Engine::AudioClip Clip;

    DERIVED_FIELDS(Engine::TimelineClip, Type, Clip)
};

class GameAudioStopMusicAsset : public GameAudioCue {
public:
    void OnClipPlay(Engine::SceneObject&) override;

    float fadeOut = 0.5f;

    DERIVED_FIELDS(Engine::TimelineClip, fadeOut)
};

/// Plays the signals of the tracks that are bound to its object.
class AudioSignalReceiver : public Engine::Component {
public:
    void OnNotify(GameAudioClipType type, const Engine::AudioClip& clip) const;
};

/// A marker, which is heard only where the track's object has an AudioSignalReceiver.
template <GameAudioClipType Type>
class GameAudioSignal : public Engine::TimelineClip {
public:
    void OnClipPlay(Engine::SceneObject& binding) override {
        if (const auto receiver = binding.GetComponent<AudioSignalReceiver>())
            receiver->OnNotify(Type, clip);
    }

    Engine::AudioClip clip;

    DERIVED_FIELDS(Engine::TimelineClip, clip)
};

using GameMusicSignal = GameAudioSignal<GameAudioClipType::Music>;
using GameSoundSignal = GameAudioSignal<GameAudioClipType::Sound>;

} // namespace Gaolwick
