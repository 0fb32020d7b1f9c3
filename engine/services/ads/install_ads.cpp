#include "engine/services/ads/install_ads.h"

namespace engine {

void installAdSimulator(World& /*world*/) {}

}  // namespace engine
