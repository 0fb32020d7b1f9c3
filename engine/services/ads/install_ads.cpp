#include "engine/services/ads/install_ads.h"

#include "engine/services/ads/ad_simulator.h"

namespace engine {

void installAdSimulator(World& world) { world.addService<AdService>(std::make_unique<AdSimulator>()); }

}  // namespace engine
