// Input actions: the action asset, its bindings and the devices they read.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

// Adds the input system (the devices and the actions' tick) as a service.
void installInput(World& world);

}  // namespace engine
