#include "game/objects/register_objects.h"

namespace game {

void registerObjectsClasses(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
