// Sound out of the speakers: an SDL audio device (stereo, 32-bit float)
// whose callback pulls each buffer from the mixer's real-time half, on
// SDL's audio thread. A late frame of the game therefore never empties the
// device: the music and any sound already started play on. In the browser
// SDL runs the same callback from a ScriptProcessorNode, on the page's one
// thread, between the game's frames.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace desktop {

class SdlAudioDevice {
public:
    // The device's buffer in frames: 23 ms at 44.1 kHz on the desktop; twice
    // that in the browser, whose callback waits for the game's frame to end.
    static constexpr int kBufferFrames =
#ifdef __EMSCRIPTEN__
        2048;
#else
        1024;
#endif

    // Nullptr when no device opens; `problem` then says why.
    static std::unique_ptr<SdlAudioDevice> open(std::string& problem);
    ~SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    int sampleRate() const { return sampleRate_; }
    int bufferFrames() const { return bufferFrames_; }
    // What the callback pulls from from now on (nullptr: silence). Waits
    // for a callback under way to finish, so the old stream is free to go.
    void connect(std::shared_ptr<engine::AudioStream> stream);
    // A paused device plays nothing, and the stream holds where it is.
    void setPaused(bool paused);

private:
    SdlAudioDevice(std::uint32_t device, int sampleRate, int bufferFrames)
        : device_(device), sampleRate_(sampleRate), bufferFrames_(bufferFrames) {}
    static void pull(void* self, std::uint8_t* bytes, int length);

    std::uint32_t device_;
    int sampleRate_;
    int bufferFrames_;
    bool paused_ = false;
    std::shared_ptr<engine::AudioStream> stream_;  // changed only under the device's lock
};

// The world's audio output service, on a device the app owns.
class SdlAudioOutput final : public engine::AudioOutput {
public:
    explicit SdlAudioOutput(SdlAudioDevice& device) : device_(&device) {}
    ~SdlAudioOutput() override { device_->connect(nullptr); }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;
    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return device_->sampleRate(); }
    void connect(std::shared_ptr<engine::AudioStream> stream) override { device_->connect(std::move(stream)); }

private:
    SdlAudioDevice* device_;
};

}  // namespace desktop
