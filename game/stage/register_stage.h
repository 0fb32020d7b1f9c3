// Registers the normal stage's classes: the player's controller, the retry
// interstitial holder, the towers and the wolf to be found.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerStageClasses(engine::ComponentRegistry& registry);

}  // namespace game
