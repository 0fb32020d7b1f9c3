#include "engine/audio/internal/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kReleaseSeconds = 0.15f;

}  // namespace

Limiter::Limiter(int sampleRate)
    : release_(1.0f - std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(sampleRate)))) {}

void Limiter::process(float* stereo, std::size_t frames) noexcept {
    for (std::size_t f = 0; f < frames; ++f) {
        float& l = stereo[2 * f];
        float& r = stereo[2 * f + 1];
        const float peak = std::max(std::abs(l), std::abs(r));
        const float need = peak > kCeiling ? kCeiling / peak : 1.0f;
        // Down at once to what this frame needs; back up gently.
        gain_ = std::min(need, gain_ + (1.0f - gain_) * release_);
        leastGain_ = std::min(leastGain_, gain_);
        l = std::clamp(l * gain_, -kCeiling, kCeiling);
        r = std::clamp(r * gain_, -kCeiling, kCeiling);
    }
}

}  // namespace engine
