// Local notifications and the desktop adapter that keeps them in the save database.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installNotifications(World& world);

}  // namespace engine
