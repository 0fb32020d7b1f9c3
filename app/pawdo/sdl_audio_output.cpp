#include "app/pawdo/sdl_audio_output.h"

#include <SDL.h>

#include <vector>

namespace desktop {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kPrimeSeconds = 0.05;
constexpr double kMostQueuedSeconds = 0.25;

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::open(std::string& problem) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no sound: ") + SDL_GetError() + " (SDL_AUDIODRIVER=dummy plays into nothing)";
        return nullptr;
    }
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    SDL_AudioSpec obtained{};
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device == 0) {
        problem = std::string("no sound device: ") + SDL_GetError() + " (SDL_AUDIODRIVER=dummy plays into nothing)";
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice(device, kSampleRate));
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::setPaused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlAudioDevice::queue(std::span<const float> samples) {
    const std::size_t bytesPerSecond = sizeof(float) * static_cast<std::size_t>(sampleRate_);
    if (!primed_) {
        const std::vector<float> silence(static_cast<std::size_t>(kPrimeSeconds * sampleRate_), 0.0f);
        SDL_QueueAudio(device_, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
        primed_ = true;
    }
    if (SDL_GetQueuedAudioSize(device_) > static_cast<Uint32>(kMostQueuedSeconds * static_cast<double>(bytesPerSecond))) {
        SDL_ClearQueuedAudio(device_);
        primed_ = false;
    }
    SDL_QueueAudio(device_, samples.data(), static_cast<Uint32>(samples.size_bytes()));
}

}  // namespace desktop
