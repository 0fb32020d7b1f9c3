// Measures of a synthesized clip that say how it sounds: its level, its
// spectrum and how that moves over time, and for a loop how smoothly its
// end runs into its start.
#pragma once

#include <array>
#include <cstddef>
#include <span>

namespace soundcheck {

inline constexpr std::size_t kBands = 24;   // log-spaced, 80 Hz to 12 kHz
inline constexpr std::size_t kSlices = 16;  // of the clip's first second

struct Level {
    double peak = 0;     // largest |sample|
    double rmsDb = -120; // dBFS over the whole clip
    double loudDb = -120; // dBFS over the part within 20 dB of its loudest 20 ms
};

// What an effect sounds like, to tell two effects apart.
struct Fingerprint {
    std::array<double, kBands> spectrum{};    // share of the energy in each band (sums to 1)
    std::array<double, kSlices> envelope{};   // each slice's RMS over the loudest slice's
    std::array<double, kSlices> brightness{}; // log2 of each slice's spectral centroid (Hz)
    double centroidHz = 0;
};

// How the end of a loop meets where it goes back to (its start, or the
// end of its intro): the jump of that sample from where the last two
// samples point, against the largest such jump inside the clip (a click
// stands out from the music around it).
struct Seam {
    double jump = 0;
    double largestInside = 0;
    double slopeChange = 0;        // between the last step and the first
    double largestSlopeInside = 0;
};

Level measureLevel(std::span<const float> samples, int rate);
Fingerprint fingerprint(std::span<const float> samples, int rate);
Seam measureSeam(std::span<const float> samples, std::size_t loopStart = 0);

// 0 for one sound against itself; about 1 for sounds alike in nothing.
double difference(const Fingerprint& a, const Fingerprint& b);

}  // namespace soundcheck
