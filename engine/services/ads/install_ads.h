// Adverts: the advertising-service interface and the local advert simulator.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAdSimulator(World& world);

}  // namespace engine
