#include "game/input/register_input.h"

namespace game {

void registerInputClasses(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
