// Turns a sound definition into mono samples. The length is known from the
// definition alone, so a source can keep time without the samples being made.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstddef>
#include <vector>

#include "engine/audio/internal/sound_definition.h"

namespace engine {

// Seconds a clip of this definition lasts (for a looping score: one loop).
double clipSeconds(const SoundDefinition& definition);
// Sample frames at `rate`; synthesize makes exactly this many.
std::size_t clipFrames(const SoundDefinition& definition, int rate);
// The frame a looping clip goes back to after its last (0 but for a score with an intro).
std::size_t clipLoopStart(const SoundDefinition& definition, int rate);
std::vector<float> synthesize(const SoundDefinition& definition, int rate);

}  // namespace engine
