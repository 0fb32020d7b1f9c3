#include "game/services/register_services.h"

#include "game/services/ads_generate.h"

namespace game {

void registerServicesClasses(engine::ComponentRegistry& registry) {
    registry.add<AdsGenerate>("AdsGenerate");
}

}  // namespace game
