#include "engine/services/analytics/install_analytics.h"

namespace engine {

void installAnalytics(World& /*world*/, const std::filesystem::path& /*dataDir*/) {}

}  // namespace engine
