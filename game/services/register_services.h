// Registers the advert, analytics and review components.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerServicesClasses(engine::ComponentRegistry& registry);

}  // namespace game
