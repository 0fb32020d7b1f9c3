#include "engine/input/install_input.h"

#include <memory>

#include "engine/input/input_system.h"

namespace engine {

void installInput(World& world) { world.coreSystems().input = &world.addSystem(std::make_unique<InputSystem>()); }

}  // namespace engine
