#include "app/pawdo/sdl_audio_output.h"

#include <SDL.h>

#include <algorithm>
#include <span>
#include <utility>

namespace desktop {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no sound: ") + SDL_GetError() + " (SDL_AUDIODRIVER=dummy plays into nothing)";
        return nullptr;
    }
    // The device is made first and told where to pull from at once after;
    // until then its callback plays silence.
    std::unique_ptr<SdlAudioDevice> made(new SdlAudioDevice(0, kSampleRate, kBufferFrames));
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kChannels;
    wanted.samples = static_cast<Uint16>(kBufferFrames);
    wanted.callback = &SdlAudioDevice::pull;
    wanted.userdata = made.get();
    SDL_AudioSpec obtained{};
    // SDL converts when the hardware wants another rate, format or size.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        problem = std::string("no sound device: ") + SDL_GetError() + " (SDL_AUDIODRIVER=dummy plays into nothing)";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    made->device_ = device;
    SDL_PauseAudioDevice(device, 0);
    return made;
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL's audio thread: the stream renders straight into the device's buffer.
void SdlAudioDevice::pull(void* self, std::uint8_t* bytes, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    std::span<float> out(reinterpret_cast<float*>(bytes), static_cast<std::size_t>(length) / sizeof(float));
    if (device->stream_) device->stream_->render(out);
    else std::fill(out.begin(), out.end(), 0.0f);
}

void SdlAudioDevice::connect(std::shared_ptr<engine::AudioStream> stream) {
    std::shared_ptr<engine::AudioStream> old;
    SDL_LockAudioDevice(device_);
    old = std::exchange(stream_, std::move(stream));
    SDL_UnlockAudioDevice(device_);
    // `old` goes here, outside the callback and its lock.
}

void SdlAudioDevice::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace desktop
