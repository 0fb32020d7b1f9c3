// Routines: work of a component that waits across frames.
// Set-up of the module: what a world needs to use it.
#pragma once

#include "engine/world/world.h"

namespace engine {

void installRoutines(World& world);

}  // namespace engine
