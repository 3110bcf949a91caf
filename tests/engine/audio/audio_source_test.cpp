#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/time.h"
#include "platform/audio/open_al_device.h"
#include "support/engine_test.h"

namespace Engine {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

// Two seconds of a loud square wave: mono, 16 bits, 8192 samples a second.
std::string BeepFile() {
    std::string file = "RIFF\x24\x80\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x40\0\0\2\0\x10\0data\0\x80\0\0"s;
    for (int block = 0; block < 2048; ++block)
        file += std::string(16, block % 2 == 0 ? '\x40' : '\xc0');
    return file;
}

class AudioSourceTest : public EngineTest {
protected:
    AudioSourceTest() {
        Assets::Provide("test_beep.wav", BeepFile());
        source->SetClip(AudioClip::Load("test_beep"));
    }

    Ref<AudioSource> source = SceneObject::Create("Speaker")->AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, KeepsRealTimeWithoutADevice) {
    Time::SetScale(0);
    source->Play();
    RunLongFrame(0.5);
    source->Pause();
    RunLongFrame(10);
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    source->SetPitch(2);
    RunLongFrame(0.5);
    EXPECT_FLOAT_EQ(source->Time(), 1.5f);
    RunLongFrame(0.5);
    source->SetLoop(true);
    EXPECT_FALSE(source->IsPlaying());

    source->SetTime(1);
    source->Play();
    RunLongFrame(1.75);
    EXPECT_FLOAT_EQ(source->Time(), 0.5f);
}

TEST_F(AudioSourceTest, IsHeardOnlyWhileItPlays) {
    const std::shared_ptr<Platform::OpenAlDevice> device = Platform::OpenAlDevice::OpenLoopback(44100);
    SetAudioDevice(device);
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
    Assets::Provide("short.wav", BeepFile().substr(0, 100));
    EXPECT_THAT(ErrorOf([] { AudioClip::Load("short").Length(); }), HasSubstr("short.wav: the WAV file is cut short"));
}

} // namespace
} // namespace Engine
