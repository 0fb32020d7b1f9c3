#include "engine/routines/install_routines.h"

#include "engine/routines/routine_runner.h"

namespace engine {

void installRoutines(World& world) { world.addSystem(std::make_unique<RoutineRunner>()); }

}  // namespace engine
