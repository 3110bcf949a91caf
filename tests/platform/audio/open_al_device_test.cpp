/*
 * Plays one generated sound through a loopback device and judges the rendered samples, so no
 * speaker is needed. Each call to Hear moves the playback on by its length, so the order and
 * lengths of the calls decide which part of the sound is judged.
 */
#include "platform/audio/open_al_device.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace Platform {
namespace {

constexpr int kRate = 44100;

class OpenAlDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(device);
        // Half a second of silence, then half a second of a tone.
        tone->samples.resize(kRate);
        for (std::size_t i = kRate / 2; i < kRate; ++i)
            tone->samples[i] = static_cast<std::int16_t>(16000 * std::sin(static_cast<double>(i) * 0.06));
    }

    // The loudest sample of the next stretch, after the mixer has smoothed over the last change.
    float Hear(float seconds) {
        // Only the second half of the stretch is judged, so Hear(0.2f) advances 0.2 seconds but
        // listens to the last 0.1.
        const std::vector<float> mix = device->Render(static_cast<int>(seconds * kRate));
        return *std::max_element(mix.begin() + std::ssize(mix) / 2, mix.end());
    }

    std::unique_ptr<OpenAlDevice> device = OpenAlDevice::OpenLoopback(kRate);
    std::shared_ptr<Engine::SoundData> tone = std::make_shared<Engine::SoundData>(Engine::SoundData{kRate, 1, {}});
};

constexpr float kSilence = 0.002f;

TEST_F(OpenAlDeviceTest, TheMixFollowsPositionVolumeAndStop) {
    const auto voice = device->Start(tone, {}, 0.5f);
    const float full = Hear(0.1f);
    EXPECT_GT(full, 0.2f);
    device->Adjust(voice, {.volume = 0.5f});
    EXPECT_NEAR(Hear(0.1f), full / 2, 0.01f);
    device->Stop(voice);
    EXPECT_LT(Hear(0.2f), kSilence);
}

TEST_F(OpenAlDeviceTest, AnEndedVoiceDoesNotTouchTheOneThatFollowsIt) {
    // At double pitch the sound lasts half a second, with its tone from 0.25 to 0.5. The three
    // calls judge 0.1 to 0.2, 0.3 to 0.4 and 0.6 to 0.8: silence, tone, ended.
    const auto first = device->Start(tone, {.pitch = 2}, 0);
    EXPECT_LT(Hear(0.2f), kSilence);
    EXPECT_GT(Hear(0.2f), 0.2f);
    EXPECT_LT(Hear(0.4f), kSilence);

    device->Start(tone, {.loop = true}, 0);
    // The first voice is already over, so stopping it by its old handle must leave the new one
    // playing.
    device->Stop(first);
    Hear(1.6f);
    // Judges 1.7 to 1.8 seconds, inside the tone of the second pass, so the loop is proved as
    // well.
    EXPECT_GT(Hear(0.2f), 0.2f);
}

} // namespace
} // namespace Platform
