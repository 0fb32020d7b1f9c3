/*
 * Fixes a clip's length when it is made and puts off the synthesis until samples is called.
 */
#include "engine/audio/internal/clip.h"

#include <cassert>

#include "engine/audio/internal/synthesizer.h"

namespace engine {

// The length is worked out from the member, as the parameter has been moved from by then.
Clip::Clip(SoundDefinition definition)
    : definition_(std::move(definition)), frames_(clipFrames(definition_, kSampleRate)) {}

const std::vector<float>& Clip::samples() const {
    if (!samples_) {
        samples_ = synthesize(definition_, kSampleRate);
        assert(samples_->size() == frames_ && "the synthesizer must make the length it promised");
    }
    return *samples_;
}

}  // namespace engine
