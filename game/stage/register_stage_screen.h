// Registers the stage screen's components: the stage loader, the camera,
// the two labelling components and the practice controller.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerStageScreenClasses(engine::ComponentRegistry& registry);

}  // namespace game
