// Audio: sources, synthesized clips and the mixer.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAudio(World& world);
void registerAudioParts(ComponentRegistry& registry);

}  // namespace engine
