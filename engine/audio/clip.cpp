#include "engine/audio/internal/clip.h"

#include <cassert>

#include "engine/audio/internal/synthesizer.h"

namespace engine {

Clip::Clip(SoundDefinition definition)
    : definition_(std::move(definition)),
      frames_(clipFrames(definition_, kSampleRate)),
      loopStart_(clipLoopStart(definition_, kSampleRate)) {}

const std::vector<float>& Clip::samples() const {
    std::call_once(made_, [this] {
        samples_ = synthesize(definition_, kSampleRate);
        assert(samples_.size() == frames_ && "the synthesizer must make the length it promised");
        ready_.store(true, std::memory_order_release);
    });
    return samples_;
}

}  // namespace engine
