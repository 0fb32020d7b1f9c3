// Physics on Bullet: colliders, rigid bodies, the character mover, triggers.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installPhysics(World& world);
void registerPhysicsParts(ComponentRegistry& registry);

}  // namespace engine
