// Registers the engine's own parts (colliders, audio sources, UI elements,
// ...) so content files can place them like any component.
#pragma once

#include "engine/content/component_registry.h"

namespace engine {

void registerEngineClasses(ComponentRegistry& registry);

}  // namespace engine
