// Registers the move input's components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerInputClasses(engine::ComponentRegistry& registry);

}  // namespace game
