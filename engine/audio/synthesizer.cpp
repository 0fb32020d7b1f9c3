#include "engine/audio/internal/synthesizer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/oscillator.h"

namespace engine {

namespace {

// Edges of an effect are faded over this long so a cut never clicks.
constexpr double kEdgeFade = 0.002;

// Walks an envelope forward in time, one sample after another.
class EnvelopeCursor {
public:
    // Keeps a reference to the points, so the envelope must outlive the cursor.
    EnvelopeCursor(const Envelope& points, bool geometric) : points_(points), geometric_(geometric) {}

    // Times must not go backwards between calls, because next_ only moves forward. Before the
    // first point and after the last, the nearest value is held. Of two points at the same time
    // the later wins, which makes a jump.
    double at(double seconds) {
        if (points_.empty()) return 0;
        while (next_ < points_.size() && points_[next_].seconds <= seconds) ++next_;
        if (next_ == 0) return points_.front().value;
        if (next_ == points_.size()) return points_.back().value;
        const Breakpoint& a = points_[next_ - 1];
        const Breakpoint& b = points_[next_];
        // Here a.seconds <= seconds < b.seconds, so the divisor is above zero.
        const double share = (seconds - a.seconds) / (b.seconds - a.seconds);
        // Interpolates by ratio, so pitch moves evenly in musical intervals: halfway from 200 to
        // 800 Hz is 400, not 500. Both values must be above zero.
        if (geometric_) return a.value * std::pow(static_cast<double>(b.value) / a.value, share);
        return a.value + (b.value - a.value) * share;
    }

private:
    const Envelope& points_;
    bool geometric_;
    std::size_t next_ = 0;
};

std::size_t framesFor(double seconds, int rate) {
    return static_cast<std::size_t>(std::llround(seconds * rate));
}

double trackSeconds(const Track& track, double secondsPerBeat) {
    double beats = 0;
    for (const Note& note : track.notes) beats += note.beats;
    return beats * secondsPerBeat;
}

double scoreSeconds(const Score& score) {
    const double secondsPerBeat = 60.0 / score.tempo;
    double seconds = 0;
    for (const Track& track : score.tracks) {
        // A loop gets no room for the release; its tails wrap round to the start instead.
        const double tail = score.loop ? 0.0 : track.instrument.release;
        seconds = std::max(seconds, trackSeconds(track, secondsPerBeat) + tail);
    }
    return seconds;
}

// Adds to what `out` already holds, so voices mix and the buffer must be sized and zeroed
// beforehand.
void renderVoice(const Voice& voice, std::uint32_t seed, int rate, std::vector<float>& out) {
    Oscillator oscillator(voice.wave, voice.duty, seed);
    LowPass filter(voice.lowpass, rate);
    EnvelopeCursor pitch(voice.pitch, true);
    EnvelopeCursor amplitude(voice.amplitude, false);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double hz = voice.pitch.empty() ? 0.0 : pitch.at(t);
        const float sample = oscillator.next(hz, rate) * static_cast<float>(amplitude.at(t));
        out[i] += voice.lowpass > 0 ? filter.next(sample) : sample;
    }
}

void fadeEdges(std::vector<float>& out, int rate) {
    // Capped at half the buffer so the two ramps never overlap. With 0 or 1 samples the fade is 0
    // and the loop, with its division, is skipped.
    const std::size_t fade = std::min(out.size() / 2, framesFor(kEdgeFade, rate));
    for (std::size_t i = 0; i < fade; ++i) {
        const float gain = static_cast<float>(i) / static_cast<float>(fade);
        out[i] *= gain;
        out[out.size() - 1 - i] *= gain;
    }
}

std::vector<float> renderEffect(const Effect& effect, int rate) {
    std::vector<float> out(framesFor(effect.seconds, rate), 0.0f);
    // The seed depends only on the voice's position, counted from 1 so that the first is not zero.
    for (std::size_t v = 0; v < effect.voices.size(); ++v)
        renderVoice(effect.voices[v], static_cast<std::uint32_t>(0x9E3779B9u * (v + 1)), rate, out);
    fadeEdges(out, rate);
    return out;
}

// Level of a note `t` seconds after it began, when it is held for `gate` seconds.
double noteLevel(const Instrument& in, double t, double gate) {
    // Rises from 0 to 1 over the attack, falls to sustain over the decay, then stays. With attack
    // 0.01, decay 0.1 and sustain 0.5, u = 0.06 gives 1 - 0.5 * 0.05 / 0.1 = 0.75. A zero attack
    // or decay fails its test, so it is never divided by.
    auto held = [&in](double u) {
        if (u < in.attack) return u / in.attack;
        u -= in.attack;
        if (u < in.decay) return 1.0 + (in.sustain - 1.0) * u / in.decay;
        return static_cast<double>(in.sustain);
    };
    if (t < gate) return held(t);
    if (in.release <= 0) return 0;
    // The release starts from the level reached at the gate, so a note let go during its attack or
    // decay does not jump.
    return held(gate) * std::max(0.0, 1.0 - (t - gate) / in.release);
}

// `wrapTo`: where a note ringing past the end goes on (a loop's start), or
// past the end for a one-shot, whose notes are cut there.
void renderNote(const Instrument& in, double hz, double start, double gate, std::uint32_t seed, std::size_t wrapTo,
                int rate, std::vector<float>& out) {
    Oscillator oscillator(in.wave, in.duty, seed);
    LowPass filter(in.lowpass, rate);
    const std::size_t first = framesFor(start, rate);
    // A note without sustain (a drum) falls silent after its decay.
    const double silentFrom = in.sustain > 0 ? gate + in.release : static_cast<double>(in.attack + in.decay);
    const double sounding = std::min(gate + in.release, silentFrom);
    const std::size_t length = framesFor(sounding, rate);
    const double dropped = std::exp2(-in.pitchDrop / 12.0);
    for (std::size_t k = 0; k < length; ++k) {
        std::size_t index = first + k;
        if (index >= out.size()) {
            if (wrapTo >= out.size()) break;
            index = wrapTo + (index - out.size()) % (out.size() - wrapTo);
        }
        const double t = static_cast<double>(k) / rate;
        double pitch = hz;
        if (in.pitchDrop > 0) pitch *= t < in.decay ? std::exp2(-in.pitchDrop * t / in.decay / 12.0) : dropped;
        const float sample = oscillator.next(pitch, rate) * static_cast<float>(noteLevel(in, t, gate) * in.volume);
        out[index] += in.lowpass > 0 ? filter.next(sample) : sample;
    }
}

std::vector<float> renderScore(const Score& score, int rate) {
    std::vector<float> out(framesFor(scoreSeconds(score), rate), 0.0f);
    if (out.empty()) return out;
    const double secondsPerBeat = 60.0 / score.tempo;
    const std::size_t wrapTo = score.loop ? std::min(framesFor(score.loopFrom * secondsPerBeat, rate), out.size() - 1) : out.size();
    std::uint32_t seed = 1;
    for (const Track& track : score.tracks) {
        double beat = 0;
        for (const Note& note : track.notes) {
            ++seed;
            if (note.frequency > 0)
                renderNote(track.instrument, note.frequency, beat * secondsPerBeat, note.beats * secondsPerBeat,
                           seed * 0x9E3779B9u, wrapTo, rate, out);
            beat += note.beats;
        }
    }
    if (!score.loop) fadeEdges(out, rate);
    return out;
}

}  // namespace

double clipSeconds(const SoundDefinition& definition) {
    if (const auto* effect = std::get_if<Effect>(&definition.body)) return effect->seconds;
    return scoreSeconds(std::get<Score>(definition.body));
}

// Matches the size synthesize returns, since both round the same length through framesFor.
std::size_t clipFrames(const SoundDefinition& definition, int rate) {
    return framesFor(clipSeconds(definition), rate);
}

std::size_t clipLoopStart(const SoundDefinition& definition, int rate) {
    const auto* score = std::get_if<Score>(&definition.body);
    const std::size_t frames = clipFrames(definition, rate);
    if (!score || !score->loop || frames == 0) return 0;
    return std::min(framesFor(score->loopFrom * 60.0 / score->tempo, rate), frames - 1);
}

std::vector<float> synthesize(const SoundDefinition& definition, int rate) {
    std::vector<float> out;
    if (const auto* effect = std::get_if<Effect>(&definition.body)) out = renderEffect(*effect, rate);
    else out = renderScore(std::get<Score>(definition.body), rate);
    for (float& sample : out) sample *= definition.volume;
    return out;
}

}  // namespace engine
