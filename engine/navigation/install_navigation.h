// Navigation: Recast meshes, Detour paths and agents.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installNavigation(World& world);
void registerNavigationParts(ComponentRegistry& registry);

}  // namespace engine
