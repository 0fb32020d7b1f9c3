/*
 * Adds an InputSystem to the world and stores its address where requireInputSystem looks it up.
 */
#include "engine/input/input.h"

#include <memory>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installInput(World& world) { world.coreSystems().input = &world.addSystem(std::make_unique<InputSystem>()); }

}  // namespace engine
