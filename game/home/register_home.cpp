#include "game/home/register_home.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
