// A clip: a sound definition and, once something needs to hear it, its
// samples. The length is known at once, so sources keep time headless
// without a clip ever being synthesized.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/internal/sound_definition.h"

namespace engine {

class Clip {
public:
    // Clips are made at one rate; the mixer converts to the output's.
    static constexpr int kSampleRate = 44100;

    explicit Clip(SoundDefinition definition);

    const std::string& name() const { return definition_.name; }
    const SoundDefinition& definition() const { return definition_; }
    std::size_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / kSampleRate; }
    // Where a loop goes back to: after the intro of a score that has one.
    std::size_t loopStartFrame() const { return loopStart_; }
    double loopStartSeconds() const { return static_cast<double>(loopStart_) / kSampleRate; }

    // Synthesized on the first call, then kept. Any thread may ask; a
    // second caller waits for the first to finish.
    const std::vector<float>& samples() const;
    bool isSynthesized() const { return ready_.load(std::memory_order_acquire); }
    // The samples once isSynthesized() (the mixer's audio thread reads them
    // through this and never synthesizes).
    const float* readySamples() const { return samples_.data(); }

private:
    SoundDefinition definition_;
    std::size_t frames_;
    std::size_t loopStart_;
    mutable std::once_flag made_;
    mutable std::vector<float> samples_;
    mutable std::atomic<bool> ready_{false};
};

}  // namespace engine
