// The master limiter: a soft peak limiter on the stereo mix. When the mix
// would pass kCeiling the gain drops at once to just what keeps it within,
// then recovers smoothly over a fraction of a second, so loud moments are
// turned down as a whole instead of clipped. It adds no delay: a sound
// asked for is out as soon as its buffer is. No output sample goes beyond
// kCeiling.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstddef>

namespace engine {

class Limiter {
public:
    static constexpr float kCeiling = 0.97f;

    explicit Limiter(int sampleRate);

    // In place, interleaved left and right; never allocates.
    void process(float* stereo, std::size_t frames) noexcept;
    float gain() const { return gain_; }
    // The lowest gain it has used so far (1: it never had to act).
    float leastGain() const { return leastGain_; }

private:
    float gain_ = 1;
    float leastGain_ = 1;
    float release_;
};

}  // namespace engine
