#include "engine/physics/install_physics.h"

namespace engine {

void installPhysics(World& /*world*/) {}
void registerPhysicsParts(ComponentRegistry& /*registry*/) {}

}  // namespace engine
