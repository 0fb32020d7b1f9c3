// Analytics: the event interface, the JSON-lines adapter and the in-memory log.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAnalytics(World& world, const std::filesystem::path& dataDir);

}  // namespace engine
