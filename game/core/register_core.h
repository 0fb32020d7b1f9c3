// Registers the progress and save-data components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerCoreClasses(engine::ComponentRegistry& registry);

}  // namespace game
