// Registers the wolf screen's components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerSkinsClasses(engine::ComponentRegistry& registry);

}  // namespace game
