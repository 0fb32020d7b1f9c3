#include "engine/input/install_input.h"

namespace engine {

void installInput(World& /*world*/) {}

}  // namespace engine
