#include "bench/sound/sound_measures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace soundcheck {

namespace {

// The FFT needs a power of two here. A hop of half a frame makes neighbouring Hann windows
// overlap, so sound faded out at one frame's edge is near the middle of the next.
constexpr std::size_t kFrame = 1024;
constexpr std::size_t kHop = 512;
constexpr double kLowestHz = 80, kHighestHz = 12000;
constexpr double kSliceSeconds = 1.0 / kSlices;

// The floor meets the formula at its limit, since 20 * log10(1e-6) is -120, and it keeps zero away
// from the logarithm.
double toDb(double rms) { return rms > 1e-6 ? 20 * std::log10(rms) : -120; }

double rmsOf(std::span<const float> s) {
    if (s.empty()) return 0;
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

// In place, radix 2; `x.size()` is a power of two.
void fft(std::vector<std::complex<double>>& x) {
    const std::size_t n = x.size();
    // Puts the input in bit-reversed order, with j counting in reverse. For n = 8, i = 1 gives j =
    // 4 and swaps the two; i = 4 gives j = 1 and is left alone, because a second swap would undo
    // the first.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(x[i], x[j]);
    }
    // Each pass joins pairs of finished transforms of len / 2 points into one of len points,
    // relying on the order set above.
    for (std::size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / static_cast<double>(len));
        for (std::size_t i = 0; i < n; i += len) {
            std::complex<double> turn(1);
            for (std::size_t k = 0; k < len / 2; ++k, turn *= w) {
                const std::complex<double> a = x[i + k], b = x[i + k + len / 2] * turn;
                x[i + k] = a + b;
                x[i + k + len / 2] = a - b;
            }
        }
    }
}

// Bands are equally wide in log frequency: 1000 Hz has a share of about 0.504, times 24 is 12.1,
// so band 12. The clamp stops just short of 1 so that 12000 Hz lands in band 23 and not past the
// array.
std::size_t bandOf(double hz) {
    const double share = std::log(hz / kLowestHz) / std::log(kHighestHz / kLowestHz);
    return static_cast<std::size_t>(std::clamp(share, 0.0, 0.999999) * kBands);
}

// One windowed frame: the energy in each band and the centroid's weight.
struct FrameSpectrum {
    std::array<double, kBands> bands{};
    double energy = 0;
    double weightedHz = 0;
};

FrameSpectrum frameSpectrum(std::span<const float> samples, std::size_t start, int rate) {
    std::vector<std::complex<double>> x(kFrame);
    for (std::size_t i = 0; i < kFrame; ++i) {
        const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / (kFrame - 1));
        // A frame that runs over the end of the clip is filled up with silence.
        x[i] = start + i < samples.size() ? hann * samples[start + i] : 0.0;
    }
    fft(x);
    FrameSpectrum f;
    // Bin 0 is the constant offset, and the upper half mirrors the lower for real input. At 44100
    // Hz the bins are about 43 Hz apart, so bin 2 (86 Hz) is the first one counted.
    for (std::size_t k = 1; k < kFrame / 2; ++k) {
        const double hz = static_cast<double>(k) * rate / kFrame;
        if (hz < kLowestHz || hz > kHighestHz) continue;
        const double power = std::norm(x[k]);
        f.bands[bandOf(hz)] += power;
        f.energy += power;
        // Left undivided, so that frames can be added together before the centroid is taken.
        f.weightedHz += power * hz;
    }
    return f;
}

// Takes a copy because nth_element reorders it. The index is rounded down: of 101 values, a share
// of 0.999 picks index 99, the second largest.
double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

}  // namespace

Level measureLevel(std::span<const float> samples, int rate) {
    Level level;
    for (float v : samples) level.peak = std::max(level.peak, static_cast<double>(std::abs(v)));
    level.rmsDb = toDb(rmsOf(samples));
    const auto window = static_cast<std::size_t>(rate / 50);
    std::vector<double> windows;
    // Only whole 20 ms windows count. A clip shorter than one keeps the default loudDb.
    for (std::size_t i = 0; i + window <= samples.size(); i += window) windows.push_back(rmsOf(samples.subspan(i, window)));
    if (windows.empty()) return level;
    const double loudest = *std::max_element(windows.begin(), windows.end());
    double sum = 0;
    std::size_t count = 0;
    // A tenth of the amplitude is 20 dB down. The loudest window passes its own test, so count is
    // at least 1, even in silence.
    for (double w : windows)
        if (w >= loudest * 0.1) sum += w * w, ++count;
    level.loudDb = toDb(std::sqrt(sum / static_cast<double>(count)));
    return level;
}

Fingerprint fingerprint(std::span<const float> samples, int rate) {
    Fingerprint print;
    std::array<FrameSpectrum, kSlices> slices{};
    std::array<int, kSlices> frames{};
    FrameSpectrum whole;
    for (std::size_t start = 0; start < samples.size(); start += kHop) {
        const FrameSpectrum f = frameSpectrum(samples, start, rate);
        for (std::size_t b = 0; b < kBands; ++b) whole.bands[b] += f.bands[b];
        whole.energy += f.energy;
        whole.weightedHz += f.weightedHz;
        // A frame belongs to the slice its middle falls in. At 44100 Hz, start 2560 has its centre
        // at 0.0697 s, which is slice 1. Frames centred after the first second count towards the
        // whole only.
        const double centre = (static_cast<double>(start) + kFrame / 2.0) / rate;
        const auto slice = static_cast<std::size_t>(centre / kSliceSeconds);
        if (slice >= kSlices) continue;
        slices[slice].energy += f.energy;
        slices[slice].weightedHz += f.weightedHz;
        ++frames[slice];
    }
    // With no energy between 80 Hz and 12 kHz, the print stays all zeros instead of dividing by
    // zero.
    if (whole.energy <= 0) return print;
    for (std::size_t b = 0; b < kBands; ++b) print.spectrum[b] = whole.bands[b] / whole.energy;
    print.centroidHz = whole.weightedHz / whole.energy;
    double loudest = 0;
    for (std::size_t s = 0; s < kSlices; ++s) {
        // Averaged per frame, since slices don't all receive the same number of frames.
        print.envelope[s] = frames[s] ? std::sqrt(slices[s].energy / frames[s]) : 0;
        loudest = std::max(loudest, print.envelope[s]);
        // In log2, a difference of 1 is one octave. A slice without energy gets 0, which
        // difference() passes over by its envelope.
        print.brightness[s] = slices[s].energy > 0 ? std::log2(slices[s].weightedHz / slices[s].energy) : 0;
    }
    for (double& e : print.envelope) e = loudest > 0 ? e / loudest : 0;
    return print;
}

Seam measureSeam(std::span<const float> x, std::size_t loopStart) {
    Seam seam;
    const std::size_t n = x.size();
    if (n < 4 || loopStart + 1 >= n) return seam;
    std::vector<double> steps, bends;
    for (std::size_t i = 2; i < n; ++i) {
        steps.push_back(std::abs(static_cast<double>(x[i]) - x[i - 1]));
        bends.push_back(std::abs((static_cast<double>(x[i]) - x[i - 1]) - (static_cast<double>(x[i - 1]) - x[i - 2])));
    }
    // The 99.9th percentile: a loop's own note onsets are its loudest
    // steps, and a seam may be as sharp as they are, not sharper.
    seam.largestInside = percentile(steps, 0.999);
    seam.largestSlopeInside = percentile(bends, 0.999);
    const std::size_t to = loopStart;
    seam.jump = std::abs(static_cast<double>(x[to]) - x[n - 1]);
    seam.slopeChange = std::abs((static_cast<double>(x[to + 1]) - x[to]) - (static_cast<double>(x[n - 1]) - x[n - 2]));
    return seam;
}

double difference(const Fingerprint& a, const Fingerprint& b) {
    double spectrum = 0, envelope = 0, brightness = 0;
    int bright = 0;
    for (std::size_t i = 0; i < kBands; ++i) spectrum += std::abs(a.spectrum[i] - b.spectrum[i]);
    for (std::size_t s = 0; s < kSlices; ++s) {
        envelope += std::abs(a.envelope[s] - b.envelope[s]);
        // Brightness says little about a slice that is nearly silent in either sound, so only
        // slices loud in both are averaged.
        if (a.envelope[s] < 0.1 || b.envelope[s] < 0.1) continue;
        brightness += std::min(1.0, std::abs(a.brightness[s] - b.brightness[s]) / 2);  // two octaves count fully
        ++bright;
    }
    const double shapes = envelope / kSlices;
    const double tones = bright ? brightness / bright : 0;
    // Two spectra that each sum to 1 differ by at most 2, hence the half. Each of the three terms
    // then stays within 0 to 1, and so does their mean.
    return (0.5 * spectrum + shapes + tones) / 3;
}

}  // namespace soundcheck
