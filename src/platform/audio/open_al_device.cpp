/*
 * Plays sounds through a pool of OpenAL sources that grows on demand up to a fixed limit. Start
 * takes a source that is not playing, attaches the sound's buffer and hands out a new voice
 * number; Adjust and Stop look the source up by that number. Buffers are made on a sound's first
 * use and kept until the device closes. Open and OpenLoopback differ only in the device and its
 * attributes, and both finish in Adopt.
 */
#include "platform/audio/open_al_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alext.h>

#include <algorithm>
#include <array>

namespace Platform {
namespace {

constexpr std::size_t kMaxChannels = 48;

void Apply(ALuint source, const Engine::VoiceSettings& settings) {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    alSourcei(source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

} // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open() {
    // The game's sound is flat; head-related filtering would only colour it.
    const std::array<ALCint, 3> attributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
    return Adopt(alcOpenDevice(nullptr), attributes.data());
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(int sampleRate) {
    // Pairs of a key and its value, closed by a 0. Stereo floats are what Render makes room for.
    const std::array<ALCint, 7> attributes{
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes.data());
}

// Takes over the device: it is closed here if no context can be made, and otherwise by the
// destructor.
std::unique_ptr<OpenAlDevice> OpenAlDevice::Adopt(ALCdevice* device, const int* attributes) {
    if (!device)
        return nullptr;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    // The current context is shared by the whole process, and every al call in this class acts on
    // it.
    alcMakeContextCurrent(context);
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context));
}

OpenAlDevice::~OpenAlDevice() {
    // Sources go first, because OpenAL refuses to delete a buffer that is still attached to one.
    // Both need the context, so it is destroyed after them, and the device last.
    for (const Channel& channel : _channels)
        alDeleteSources(1, &channel.source);
    for (const auto& [sound, buffer] : _buffers)
        alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(_context);
    alcCloseDevice(_device);
}

OpenAlDevice::Voice OpenAlDevice::Start(const std::shared_ptr<const Engine::SoundData>& sound,
                                        const Engine::VoiceSettings& settings, float fromSeconds) {
    Channel* channel = FreeChannel();
    if (!channel)
        return 0;
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(sound)));
    Apply(channel->source, settings);
    alSourcef(channel->source, AL_SEC_OFFSET, fromSeconds);
    alSourcePlay(channel->source);
    // The new number replaces that of the sound which used this source before, so a late Stop for
    // the old voice finds nothing. Numbers start at 1, which leaves 0 to mean that nothing was
    // started.
    channel->voice = ++_lastVoice;
    return channel->voice;
}

void OpenAlDevice::Adjust(Voice voice, const Engine::VoiceSettings& settings) {
    if (const Channel* channel = ChannelOf(voice))
        Apply(channel->source, settings);
}

void OpenAlDevice::Stop(Voice voice) {
    if (const Channel* channel = ChannelOf(voice))
        alSourceStop(channel->source);
}

void OpenAlDevice::SetSuspended(bool isSuspended) {
    if (isSuspended)
        alcDevicePauseSOFT(_device);
    else
        alcDeviceResumeSOFT(_device);
}

std::vector<float> OpenAlDevice::Render(int frames) {
    // Two floats a frame, left and right: 480 frames fill 960 floats.
    std::vector<float> mix(2 * static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device, mix.data(), frames);
    return mix;
}

OpenAlDevice::Channel* OpenAlDevice::FreeChannel() {
    for (Channel& channel : _channels) {
        ALint state = 0;
        alGetSourcei(channel.source, AL_SOURCE_STATE, &state);
        if (state != AL_PLAYING)
            return &channel;
    }
    if (_channels.size() == kMaxChannels)
        return nullptr;
    ALuint source = 0;
    alGenSources(1, &source);
    // The pointer leads into the vector, so it holds only until another channel is added.
    return source != 0 ? &_channels.emplace_back(Channel{source}) : nullptr;
}

OpenAlDevice::Channel* OpenAlDevice::ChannelOf(Voice voice) {
    const auto found = std::ranges::find(_channels, voice, &Channel::voice);
    return found != _channels.end() ? &*found : nullptr;
}

unsigned OpenAlDevice::BufferOf(const std::shared_ptr<const Engine::SoundData>& sound) {
    // A sound not seen before is entered with buffer 0, which OpenAL never gives out, so 0 marks
    // data still to be uploaded. The key shares ownership of the sound, so its address cannot be
    // reused by another one while the entry exists.
    ALuint& buffer = _buffers[sound];
    if (buffer == 0) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, sound->samples.data(),
                     static_cast<ALsizei>(sound->samples.size() * sizeof(std::int16_t)), sound->sampleRate);
    }
    return buffer;
}

} // namespace Platform
