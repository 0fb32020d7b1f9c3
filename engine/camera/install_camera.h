// Cameras: the camera component and the impulse source that shakes it.
// Set-up of the module: the parts content may place (no systems needed).
#pragma once

#include "engine/content/component_registry.h"

namespace engine {

void registerCameraParts(ComponentRegistry& registry);

}  // namespace engine
