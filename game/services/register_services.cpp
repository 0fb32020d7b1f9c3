#include "game/services/register_services.h"

namespace game {

void registerServicesClasses(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
