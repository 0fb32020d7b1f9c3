// The feedback components content places: on the wolf, and the stage
// screen's coin counter, "+1", red edge, ring pulse and stamina gauge.
#pragma once

#include "engine/content/component_registry.h"

namespace game {

void registerFeedbackClasses(engine::ComponentRegistry& registry);

}  // namespace game
