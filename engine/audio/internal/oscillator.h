// Inside of the synthesizer: one band-limited oscillator and a gentle
// low-pass filter. Square and saw waves are smoothed at their jumps
// (polyBLEP) so high notes do not turn harsh.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/internal/sound_definition.h"

namespace engine {

class Oscillator {
public:
    Oscillator(Wave wave, float duty, std::uint32_t seed) : wave_(wave), duty_(duty), noise_(seed | 1u) {}

    // The next sample at `hz`, for a clip of `rate` samples per second.
    float next(double hz, double rate) {
        const double step = hz / rate;
        const double t = phase_;
        phase_ += step;
        const bool wrapped = phase_ >= 1.0;
        if (wrapped) phase_ -= phase_ < 2.0 ? 1.0 : std::floor(phase_);
        switch (wave_) {
            case Wave::Sine: return static_cast<float>(std::sin(2.0 * kPi * t));
            case Wave::Triangle: return static_cast<float>(4.0 * std::abs(t - 0.5) - 1.0);
            case Wave::Saw: return static_cast<float>(2.0 * t - 1.0 - blep(t, step));
            case Wave::Square: return square(t, step);
            case Wave::Noise:
                // Without a pitch every sample is new (white); with one, a value
                // is held for a cycle, which darkens the noise as the pitch falls.
                if (hz <= 0 || wrapped) held_ = random();
                return held_;
        }
        return 0;
    }

private:
    static constexpr double kPi = 3.14159265358979323846;

    static double blep(double t, double step) {
        if (step <= 0) return 0;
        if (t < step) {
            t /= step;
            return t + t - t * t - 1.0;
        }
        if (t > 1.0 - step) {
            t = (t - 1.0) / step;
            return t * t + t + t + 1.0;
        }
        return 0;
    }

    float square(double t, double step) const {
        const double duty = duty_;
        double value = t < duty ? 1.0 : -1.0;
        value += blep(t, step);
        const double fall = t + 1.0 - duty;  // the phase since the drop to low
        value -= blep(fall >= 1.0 ? fall - 1.0 : fall, step);
        return static_cast<float>(value - (2.0 * duty - 1.0));  // without the offset a narrow pulse carries
    }

    // xorshift: the same definition always gives the same clip.
    float random() {
        noise_ ^= noise_ << 13;
        noise_ ^= noise_ >> 17;
        noise_ ^= noise_ << 5;
        return static_cast<float>(noise_ >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }

    Wave wave_;
    double duty_;
    std::uint32_t noise_;
    double phase_ = 0;
    float held_ = 0;
};

class LowPass {
public:
    LowPass(float hz, int rate)
        : share_(hz > 0 ? 1.0f - std::exp(-2.0f * 3.14159265f * hz / static_cast<float>(rate)) : 1.0f) {}
    float next(float x) {
        level_ += share_ * (x - level_);
        return level_;
    }

private:
    float share_;
    float level_ = 0;
};

}  // namespace engine
