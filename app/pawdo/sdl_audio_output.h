// Sound out of the speakers: the mixer's samples of each frame are queued
// on an SDL audio device (mono, 32-bit float). A little silence is queued
// first so the device does not run dry between frames; when the game falls
// behind (a stall) the queue is cut back rather than letting sound lag.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/audio.h"

namespace desktop {

class SdlAudioDevice {
public:
    // Nullptr when no device opens; `problem` then says why.
    static std::unique_ptr<SdlAudioDevice> open(std::string& problem);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const { return sampleRate_; }
    void queue(std::span<const float> samples);
    // A paused device plays nothing and keeps what is queued for when it goes on.
    void setPaused(bool paused);

private:
    SdlAudioDevice(std::uint32_t device, int sampleRate) : device_(device), sampleRate_(sampleRate) {}

    std::uint32_t device_;
    int sampleRate_;
    bool primed_ = false;
    bool paused_ = false;
};

// The world's audio output service, on a device the app owns.
class SdlAudioOutput final : public engine::AudioOutput {
public:
    explicit SdlAudioOutput(SdlAudioDevice& device) : device_(&device) {}
    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return device_->sampleRate(); }
    void submit(std::span<const float> samples) override { device_->queue(samples); }

private:
    SdlAudioDevice* device_;
};

}  // namespace desktop
