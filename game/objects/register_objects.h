// Registers the stage objects.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerObjectsClasses(engine::ComponentRegistry& registry);

}  // namespace game
