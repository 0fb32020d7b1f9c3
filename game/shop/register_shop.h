// Registers the wolf screen's, the wallet's and the rewards' components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerShopClasses(engine::ComponentRegistry& registry);

}  // namespace game
