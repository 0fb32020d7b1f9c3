// Audio: sources, synthesized clips and the mixer.
// Set-up of the module: what a world needs to use it.
#pragma once

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

// Adds the mixer, reading clips from `<content>/sounds`, and the null
// output; a desktop build replaces the output with its sound device by
// adding its own AudioOutput service.
void installAudio(World& world);
// The AudioSource part: fields clip, loop, volume, playOnAwake; operations
// play, pause, unPause, stop.
void registerAudioParts(ComponentRegistry& registry);

}  // namespace engine
