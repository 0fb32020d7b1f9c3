// Registers the home screen's components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& registry);

}  // namespace game
