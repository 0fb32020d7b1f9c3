#pragma once

#include "engine/content/component_registry.h"

namespace game {

// Hunting mode: the hunting controller, the hunting stage loader, the two
// kinds of prey, the hunting title and the reload button.
void registerHuntingClasses(engine::ComponentRegistry& registry);

}  // namespace game
