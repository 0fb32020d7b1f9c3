// The store's review flow and its desktop stand-in.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installReviewStandIn(World& world);

}  // namespace engine
