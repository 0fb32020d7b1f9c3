/*
 * Registers the advert simulator under the AdService interface and finds it again with a checked
 * downcast of that service.
 */
#include "engine/services/ads/ad_simulator.h"

#include "engine/world/world.h"

namespace engine {

AdSimulator& installAdSimulator(World& world) { return world.addService<AdService>(std::make_unique<AdSimulator>()); }

AdSimulator* adSimulator(World& world) { return dynamic_cast<AdSimulator*>(world.service<AdService>()); }

}  // namespace engine
