/*
 * Checks how the AudioManager shares a pool of audio sources between music and sounds. The tests
 * call its static functions, let time run, and then look at the sources on its object to see which
 * play, what, how loud and from where. Fades take time, so most checks depend on the seconds that
 * have passed since the last call. A source goes back to the pool when its clip ends or is
 * released, and must then carry nothing over to its next user.
 */
#include "game/framework/audio/audio_manager.h"

#include "engine/motion/timeline.h"
#include "game/framework/assets/audio_config.h"
#include "game/framework/time/sim_game_timer.h"
#include "support/engine_test.h"

using namespace Gaolwick;

namespace {

class Audio : public EngineTest {
protected:
    Audio() { AudioManager::Init(); }

    static std::vector<AudioManager::Source> Sources() {
        return AudioManager::Instance()->Object().GetComponents<Engine::AudioSource>();
    }
    // Keeps the order of the pool, so index 0 is the first source that still plays and not the
    // latest one started.
    static std::vector<AudioManager::Source> Playing() {
        std::vector<AudioManager::Source> sources = Sources();
        std::erase_if(sources, [](const AudioManager::Source& source) { return !source->IsPlaying(); });
        return sources;
    }

    const Engine::AudioClip tune = AudioConfig::Instance().LoginBGM;
    const Engine::AudioClip drums = AudioConfig::Instance().RebellionBGM;
    const Engine::AudioClip click = AudioConfig::Instance().ClickUI;
};

TEST_F(Audio, ANewTrackFadesTheOldOneOutAndItsPositionWraps) {
    AudioManager::PlayMusic(tune);
    // Starts one second after two full lengths, which wraps to second 1 of the track.
    AudioManager::PlayMusic(drums, 0.5f, 0, 2 * drums.Length() + 1);
    RunSeconds(0.5);
    ASSERT_EQ(Playing().size(), 2u);
    // Halfway through the fade of one second the old track, started at volume 1, is at about 0.5,
    // and both tracks play.
    EXPECT_NEAR(Playing()[0]->Volume(), 0.5f, 0.02f);
    RunSeconds(0.6);
    ASSERT_EQ(Playing().size(), 1u);
    // The old track has gone, so index 0 is now the new one: second 1 plus the 1.1 seconds run
    // makes 2.1.
    EXPECT_NEAR(Playing()[0]->Time(), 2.1f, 0.02f);
    EXPECT_EQ(Playing()[0]->Volume(), 0.5f);

    AudioManager::PlayMusic({});
    EXPECT_EQ(TakeWarnings(), "Music is null.\n");
    EXPECT_EQ(Playing()[0]->Clip(), drums);
}

TEST_F(Audio, SwitchedOffMusicIsRememberedAndFadesInWhenSwitchedOn) {
    AudioManager::PlayMusic(drums);
    AudioManager::SetMusicEnabled(false);
    // Nothing is heard while music is off, but this track replaces the earlier one as the music to
    // come back to.
    AudioManager::PlayMusic(tune, 0.8f);
    EXPECT_TRUE(Playing().empty());
    AudioManager::SetMusicEnabled(true);
    RunSeconds(0.5);
    ASSERT_EQ(Playing().size(), 1u);
    EXPECT_EQ(Playing()[0]->Clip(), tune);
    // Half of the fade towards 0.8 gives 0.4.
    EXPECT_NEAR(Playing()[0]->Volume(), 0.4f, 0.02f);
}

TEST_F(Audio, AReusedSourceOwesNothingToItsLastUser) {
    // A sound ends in the middle of its fade, and the music takes its source.
    const AudioManager::Handle sound = AudioManager::PlaySmartSound(click);
    // The fade is one second longer than the clip, so the clip ends while the fade is still under
    // way.
    AudioManager::StopSound(sound.source, click.Length() + 1);
    RunSeconds(click.Length() + 0.1);
    AudioManager::PlayMusic(tune);
    // The rest proves something only if the music really got the sound's old source.
    ASSERT_EQ(Playing().at(0), sound.source);
    // Three calls meant for sounds, one of them through the old handle. None may touch the source
    // now that it plays music.
    AudioManager::ReleaseSounds();
    AudioManager::StopStream(sound);
    AudioManager::SetVolume(0.1f);
    RunSeconds(2);
    EXPECT_TRUE(sound.source->IsPlaying());
    EXPECT_EQ(sound.source->Volume(), 1);

    // The music is released in the middle of its fade, and a sound takes its source.
    AudioManager::StopCurrentMusic(1);
    AudioManager::ReleaseMusic();
    ASSERT_EQ(AudioManager::PlaySound(click, 1, 1, true), sound.source);
    AudioManager::PlayMusic(drums);
    RunSeconds(2);
    EXPECT_TRUE(sound.source->IsPlaying());
    // The volume of 0.1 set earlier left the music at 1 but applies to this sound, and the fade of
    // the released music no longer lowers it.
    EXPECT_EQ(sound.source->Volume(), 0.1f);
}

TEST_F(Audio, APauseHoldsTheMusicAndASavedTrackGoesOnWhereItWas) {
    AudioManager::PlayMusic(tune);
    RunSeconds(2);
    // Has to come before the release, which ends the track whose position is to be kept.
    AudioManager::SaveCurrentMusic();
    AudioManager::ReleaseMusic();
    AudioManager::Pause();
    AudioManager::PlaySavedMusic();
    EXPECT_FALSE(AudioManager::PlaySound(click));
    RunSeconds(1);
    EXPECT_TRUE(Playing().empty());
    AudioManager::Continue();
    // The track goes on at second 2 and not 3, since the second spent in the pause does not count.
    EXPECT_NEAR(Playing().at(0)->Time(), 2, 0.02);
}

TEST_F(Audio, ThePoolGrowsOnlyWhenEverySourceIsBusy) {
    // A custom source belongs to its holder even while it is silent. The four clicks therefore
    // need four others, which makes 5 in all.
    const AudioManager::Handle own = AudioManager::GetCustomSource(false, AudioType::Sound);
    for (int i = 0; i < 4; ++i)
        EXPECT_NE(AudioManager::PlaySound(click), own.source);
    EXPECT_EQ(Sources().size(), 5u);
    RunSeconds(click.Length() + 0.1);
    AudioManager::PlaySound(click);
    EXPECT_EQ(Sources().size(), 5u);
}

TEST_F(Audio, DawnSoundsAtFive) {
    // One minute after 3:59 it is 4:00 and still quiet; 3600 seconds later it is 5:00.
    SimGameTimer::Instance()->SetGameTime(3, 59);
    SimGameTimer::Instance()->Advance(60);
    EXPECT_TRUE(Playing().empty());
    SimGameTimer::Instance()->Advance(3600);
    EXPECT_EQ(Playing().at(0)->Clip(), AudioConfig::Instance().DawnClip);
}

TEST_F(Audio, ATimelineStartsAndStopsTheMusic) {
    Build(R"(<PlayableDirector name="Show" playOnEnable="true"><AudioSignalReceiver/><TimelineTrack name="Audio">
               <GameMusicSignal start="0.1" clip="sounds/login_bgm"/>
               <GameAudioStopMusicAsset start="1"/>
               <GameAudioPlayAsset start="2" type="Music" clip="sounds/rebellion_bgm"/>
             </TimelineTrack></PlayableDirector>)");
    // The looks fall at 0.5, 1.8 and 2.3 seconds, between the cues at 0.1, 1 and 2.
    RunSeconds(0.5);
    EXPECT_EQ(Playing().at(0)->Clip(), tune);
    RunSeconds(1.3);
    EXPECT_TRUE(Playing().empty());
    RunSeconds(0.5);
    EXPECT_EQ(Playing().at(0)->Clip(), drums);
}

} // namespace
