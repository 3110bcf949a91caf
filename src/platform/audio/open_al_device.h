// The engine's sound device, on OpenAL Soft. Only one can be open at a time.
#pragma once

#include "engine/audio/audio_device.h"

#include <AL/alc.h>

#include <map>
#include <memory>
#include <vector>

namespace Platform {

class OpenAlDevice final : public Engine::AudioDevice {
public:
    /// The system's default output, or null when there is none.
    static std::unique_ptr<OpenAlDevice> Open();
    /// A device that plays into memory, only as far as Render is called; null when OpenAL cannot do that.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(int sampleRate);

    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;
    ~OpenAlDevice() override;

    Voice Start(const std::shared_ptr<const Engine::SoundData>& sound, const Engine::VoiceSettings& settings,
                float fromSeconds) override;
    void Adjust(Voice voice, const Engine::VoiceSettings& settings) override;
    void Stop(Voice voice) override;

    /// While it is suspended the mixer's thread rests, and the voices stay where they are.
    void SetSuspended(bool isSuspended);

    /// The next stereo frames of a loopback device's mix, interleaved.
    std::vector<float> Render(int frames);

private:
    struct Channel {
        unsigned source = 0;
        Voice voice = 0;
    };

    OpenAlDevice(ALCdevice* device, ALCcontext* context) : _device(device), _context(context) {}
    static std::unique_ptr<OpenAlDevice> Adopt(ALCdevice* device, const int* attributes);

    Channel* FreeChannel();
    Channel* ChannelOf(Voice voice);
    unsigned BufferOf(const std::shared_ptr<const Engine::SoundData>& sound);

    ALCdevice* _device;
    ALCcontext* _context;
    std::vector<Channel> _channels;
    std::map<std::shared_ptr<const Engine::SoundData>, unsigned> _buffers;
    Voice _lastVoice = 0;
};

} // namespace Platform
