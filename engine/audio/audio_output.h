// Where the mixer sends its samples: the sound device on the desktop, or
// nothing when the game runs headless. The world holds one as a service
// (installAudio adds the null output; a desktop build puts its own in).
#pragma once

#include <span>

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False for an output that plays nothing: the mixer then makes no
    // samples at all, while every source still keeps time.
    virtual bool wantsSamples() const = 0;
    virtual int sampleRate() const = 0;
    // The samples of one frame: mono, each within [-1, 1], as many as the
    // frame lasted at sampleRate().
    virtual void submit(std::span<const float> samples) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    bool wantsSamples() const override { return false; }
    int sampleRate() const override { return 44100; }
    void submit(std::span<const float>) override {}
};

}  // namespace engine
