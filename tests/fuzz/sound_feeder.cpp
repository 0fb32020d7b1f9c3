#include <cmath>
#include <cstdlib>

#include "engine/audio/internal/sound_definition.h"
#include "engine/audio/internal/synthesizer.h"
#include "engine/content/content_error.h"
#include "tests/fuzz/feeders.h"

namespace fuzz {

namespace {

// Low enough that the longest clip a definition may ask for (a 180 s score) stays quick.
constexpr int kRate = 1000;

}  // namespace

void SoundFeeder::feed(std::string_view input) {
    engine::SoundDefinition definition;
    try {
        definition = engine::parseSoundDefinition(std::string(input), "sounds/Fuzz.json", "Fuzz");
    } catch (const engine::ContentError&) {
        return;  // the reader's own report of a broken definition
    }
    const std::vector<float> samples = engine::synthesize(definition, kRate);
    // A clip of another length than promised, or a sample that is not a number, is a fault to report.
    if (samples.size() != engine::clipFrames(definition, kRate)) std::abort();
    for (float sample : samples)
        if (!std::isfinite(sample)) std::abort();
}

}  // namespace fuzz
