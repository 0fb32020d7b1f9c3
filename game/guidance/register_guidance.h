// The guidance parts: pointers to targets out of view, the mark on a
// tower's counting piece and its "still standing" cue.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerGuidanceClasses(engine::ComponentRegistry& registry);

}  // namespace game
