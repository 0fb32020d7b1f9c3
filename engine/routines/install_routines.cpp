/*
 * Gives a world its runner and records it where RoutineRunner::of looks.
 */
#include "engine/routines/routines.h"

#include "engine/world/world.h"
namespace engine {

void installRoutines(World& world) { world.coreSystems().routines = &world.addSystem(std::make_unique<RoutineRunner>()); }

}  // namespace engine
