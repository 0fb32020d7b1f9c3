// Animators: controllers from content, parameters, states and poses.
// Set-up of the module: what a world needs to use it.
#pragma once

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAnimation(World& world);
void registerAnimationParts(ComponentRegistry& registry);

}  // namespace engine
