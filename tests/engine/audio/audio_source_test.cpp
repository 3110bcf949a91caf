/*
 * Drives an AudioSource with WAV files built in memory, and checks its clock, how long decoded
 * sound stays alive, and what can be heard. The fixture provides a two-second beep and gives it to
 * a speaker, which each test then plays, pauses or hands another clip. The clock is tested with no
 * device set. Audibility is tested on a loopback device, where the test renders the output itself
 * and looks at its loudest sample. Tests that set a device share it through SetAudioDevice, and
 * those that check long sounds take it away again at their end.
 */
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "engine/tasks/async.h"
#include "platform/audio/open_al_device.h"
#include "support/engine_test.h"

#include <chrono>
#include <thread>

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Two seconds of a loud square wave: mono, 16 bits, 8192 samples a second.
std::string BeepFile() {
    // The `s` suffix keeps the zero bytes; a plain literal would end at the first. The data size
    // is 0x8000, so 32768 bytes or 16384 samples, and the RIFF size is 36 more, 0x8024.
    std::string file = "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x40\0\0\2\0\x10\0data\0\x80\0\0"s;
    // 2048 blocks of 16 bytes fill exactly the 32768 that the header promises. Each block is 8
    // samples of 0x4040 or 0xC0C0, about half of full scale up or down.
    for (int block = 0; block < 2048; ++block)
        file += std::string(16, block % 2 == 0 ? '\x40' : '\xc0');
    return file;
}

/// Quiet mono at 8192 samples a second, written as a little-endian WAV file; or, with another byte, a steady tone.
std::string SilentFile(int seconds, char sample = '\0') {
    // Lowest byte first: word(8192, 4) gives 00 20 00 00.
    const auto word = [](std::uint32_t value, int bytes) {
        std::string text;
        for (int i = 0; i < bytes; ++i)
            text += static_cast<char>(value >> 8 * i & 0xFF);
        return text;
    };
    // 70 seconds make 1,146,880 bytes.
    const std::uint32_t dataBytes = seconds * 8192 * 2;
    // The 36 counts what follows the size field before the samples: 4 for WAVE, 24 for the format
    // chunk and 8 for the head of the data chunk.
    return "RIFF" + word(36 + dataBytes, 4) + "WAVEfmt " + word(16, 4) + word(1, 2) + word(1, 2) + word(8192, 4) +
           word(16384, 4) + word(2, 2) + word(16, 2) + "data" + word(dataBytes, 4) + std::string(dataBytes, sample);
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Assets::Provide("test_beep.wav", BeepFile());
        source->SetClip(AudioClip::Load("test_beep"));
    }

    // Initialized after the EngineTest base and before the constructor's body, which already uses
    // it.
    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADevice) {
    // Scaled time stands still, so whatever the source advances by is real time.
    Time::SetScale(0);
    source->Play();
    RunLongFrame(0.5);
    source->Pause();
    RunLongFrame(10);
    EXPECT_FALSE(source->IsPlaying());

    // Goes on from 0.5, since the ten paused seconds did not count; half a second at pitch 2 adds
    // 1. The next half second passes the end of the clip, and looping set after that does not
    // revive it.
    source->Play();
    source->SetPitch(2);
    RunLongFrame(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 1.5f);
    RunLongFrame(0.5);
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());

    source->SetTime(1);
    source->Play();
    // At pitch 2 this advances 3.5 seconds from 1 to 4.5, which wraps twice round the two-second
    // clip to 0.5.
    RunLongFrame(1.75);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioSourceTest, KeepsShortSoundsForTheRunAndLongOnesWhileHeld) {
    Assets::Provide("test_music.wav", SilentFile(70));
    const AudioClip beep = AudioClip::Load("test_beep");
    const AudioClip music = AudioClip::Load("test_music");
    // A weak pointer holds nothing itself, and the pointer Data() returned is gone after the
    // statement, so `expired` tells whether anyone else keeps the sound.
    const std::weak_ptr<const SoundData> beepSound = beep.Data();
    std::weak_ptr<const SoundData> musicSound = music.Data();
    EXPECT_FALSE(beepSound.expired());
    EXPECT_TRUE(musicSound.expired());
    EXPECT_FLOAT_EQ(music.Length(), 70);
    EXPECT_TRUE(musicSound.expired());

    // A source that has played it holds it until its clip changes.
    source->SetClip(music);
    SetAudioDevice(Platform::OpenAlDevice::OpenLoopback(44100));
    source->Play();
    // A worker decodes it, for the next frame.
    RunFrames(1);
    source->Stop();
    // An expired weak pointer never revives, so it has to be taken anew before it can watch the
    // data the source now holds.
    musicSound = music.Data();
    source->Play();
    EXPECT_EQ(music.Data(), musicSound.lock());
    source->SetClip(beep);
    SetAudioDevice(nullptr);
    EXPECT_TRUE(musicSound.expired());
}

TEST_F(AudioSourceTest, ALongSoundIsDecodedOnAWorkerAndHeardOnceItIs) {
    Assets::Provide("test_music.wav", SilentFile(70, '\x40'));
    const AudioClip music = AudioClip::Load("test_music");
    const std::shared_ptr<Platform::OpenAlDevice> device = Platform::OpenAlDevice::OpenLoopback(44100);
    SetAudioDevice(device);
    SetWorkersRepeatable(false);
    const auto isHeard = [&] {
        // The first stretch is thrown away, so only what is rendered after it decides.
        device->Render(8000);
        return std::ranges::max(device->Render(1000)) > 0.1f;
    };
    source->SetClip(music);
    source->SetVolume(0.5f);
    source->Play();
    // The frame that asked for it went on without decoding it, and the clock of the source runs meanwhile.
    EXPECT_EQ(music.DecodedData(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
    // Bounded, so a decode that never finishes fails the test instead of hanging it.
    for (int frame = 0; frame < 10'000 && !music.DecodedData(); ++frame) {
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(isHeard());

    // Stopped before it is decoded, it is never heard.
    source->SetClip(AudioClip::Load("test_beep"));
    // Going by way of the beep changes the clip, which ends the source's hold on the decoded
    // music.
    source->SetClip(music);
    source->Play();
    source->Stop();
    for (int frame = 0; frame < 20; ++frame)
        RunFrames(1);
    EXPECT_FALSE(isHeard());
    SetWorkersRepeatable(true);
    SetAudioDevice(nullptr);
}

TEST_F(AudioSourceTest, IsHeardOnlyWhileItPlays) {
    const std::shared_ptr<Platform::OpenAlDevice> device = Platform::OpenAlDevice::OpenLoopback(44100);
    SetAudioDevice(device);
    // No frame is run in this test, so every change has to reach the device at once.
    const auto isHeard = [&] {
        device->Render(8000);
        return std::ranges::max(device->Render(1000)) > 0.1f;
    };
    source->Play();
    EXPECT_TRUE(isHeard());
    source->Pause();
    EXPECT_FALSE(isHeard());
    source->Play();
    EXPECT_TRUE(isHeard());
    runtime->SetPaused(true);
    EXPECT_FALSE(isHeard());
    runtime->SetPaused(false);
    EXPECT_TRUE(isHeard());
    source->Object().DestroyNow();
    EXPECT_FALSE(isHeard());
}

TEST_F(AudioSourceTest, MissingAndDamagedFilesAreNamed) {
    EXPECT_FALSE(AudioClip::Load("no_such_sound"));
    EXPECT_THAT(TakeErrors(), HasSubstr("no_such_sound"));
    // 44 bytes of header and 56 of samples, where the header promises 32768.
    Assets::Provide("short.wav", BeepFile().substr(0, 100));
    EXPECT_THAT(ErrorOf([] { AudioClip::Load("short").Length(); }), HasSubstr("short.wav: the WAV file is cut short"));
}

} // namespace
} // namespace Engine
