// A clip: a sound definition and, once something needs to hear it, its
// samples. The length is known at once, so sources keep time headless
// without a clip ever being synthesized.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstddef>
#include <optional>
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

    // Synthesized on the first call, then kept.
    const std::vector<float>& samples() const;
    bool isSynthesized() const { return samples_.has_value(); }

private:
    SoundDefinition definition_;
    std::size_t frames_;
    mutable std::optional<std::vector<float>> samples_;
};

}  // namespace engine
