// Registers the sound manager and the sound switches.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerAudioClasses(engine::ComponentRegistry& registry);

}  // namespace game
