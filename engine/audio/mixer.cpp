/*
 * Moves the attached sources on once per frame and, for an output that wants samples, first adds
 * them up into one mono block. Both passes use the same audibility test, so what is heard and what
 * keeps time stay in step.
 */
#include "engine/audio/internal/mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void Mixer::attach(AudioSource& source) { sources_.push_back(&source); }

void Mixer::detach(AudioSource& source) { std::erase(sources_, &source); }

bool Mixer::isAudible(const AudioSource& source) {
    return source.isEnabled() && source.object().isShown() && !source.object().isDestroyed();
}

void Mixer::afterFrame(World& world, float /*scaledSeconds*/) {
    const double seconds = world.time().unscaledFrameSeconds;
    AudioOutput* output = world.service<AudioOutput>();
    // Mixing reads each source where it stands, so it comes before the move on.
    if (output && output->wantsSamples()) mix(*output, seconds);
    for (AudioSource* source : sources_)
        if (isAudible(*source)) source->advance(seconds);
}

void Mixer::afterSceneLoad(World& world) {
    AudioOutput* output = world.service<AudioOutput>();
    if (!output || !output->wantsSamples()) return;
    // Called for its effect alone: the clip keeps the samples it makes.
    for (const AudioSource* source : sources_)
        if (const Clip* clip = source->clipData()) clip->samples();
}

void Mixer::mix(AudioOutput& output, double seconds) {
    // A frame rarely lasts a whole number of samples. At 44100 Hz a frame of 0.0125 s is 551.25
    // samples: 551 are made and 0.25 is carried, so the fourth such frame makes 552 and the sound
    // does not drift from the clock.
    owedFrames_ += seconds * output.sampleRate();
    const double whole = std::floor(owedFrames_);
    owedFrames_ -= whole;
    block_.assign(static_cast<std::size_t>(whole), 0.0f);
    for (const AudioSource* source : sources_)
        if (source->isPlaying() && isAudible(*source)) addSource(*source, block_, output.sampleRate());
    // Several loud sources can add up to more than 1, so the limit is applied to the sum.
    for (float& sample : block_) sample = std::clamp(sample, -1.0f, 1.0f);
    output.submit(block_);
}

// Reads the clip from the source's position at the output's rate, with a
// straight line between neighbouring samples.
void Mixer::addSource(const AudioSource& source, std::vector<float>& block, int outputRate) {
    const Clip* clip = source.clipData();
    // An empty clip has to leave here, or the wrap below would divide by zero.
    if (!clip || clip->frames() == 0) return;
    const std::vector<float>& samples = clip->samples();
    const double frames = static_cast<double>(samples.size());
    // Clip samples per output sample: at 22050 Hz it is 2, so every second one is read.
    const double step = static_cast<double>(Clip::kSampleRate) / outputRate;
    const float gain = std::clamp(source.volume, 0.0f, 1.0f);
    double at = source.position() * Clip::kSampleRate;
    for (float& out : block) {
        if (at >= frames) {
            if (!source.loop) break;
            at = std::fmod(at, frames);
        }
        const auto i = static_cast<std::size_t>(at);
        // At the last sample a loop blends towards its first one, which avoids a click at the
        // seam; a one-shot blends with itself.
        const std::size_t j = i + 1 < samples.size() ? i + 1 : (source.loop ? 0 : i);
        const auto share = static_cast<float>(at - static_cast<double>(i));
        out += gain * (samples[i] + (samples[j] - samples[i]) * share);
        at += step;
    }
}

}  // namespace engine
