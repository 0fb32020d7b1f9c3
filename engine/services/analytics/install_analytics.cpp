#include "engine/services/analytics/json_lines_analytics.h"

#include "engine/world/world.h"
#include "engine/services/analytics/analytics_file.h"

namespace engine {

JsonLinesAnalytics& installAnalytics(World& world, const std::filesystem::path& dataDir, AppIdentity app) {
    auto adapter = std::make_unique<JsonLinesAnalytics>(dataDir / kAnalyticsFileName, world.log());
    adapter->followSaves(world.store());
    adapter->stampEnvelopes(world.store(), world.device());
    adapter->setApp(std::move(app));
    return world.addService<Analytics>(std::move(adapter));
}

void setAnalyticsApp(World& world, AppIdentity app) {
    if (auto* adapter = dynamic_cast<JsonLinesAnalytics*>(world.service<Analytics>())) adapter->setApp(std::move(app));
}

AnalyticsRecord* analyticsRecord(World& world) {
    Analytics* service = world.service<Analytics>();
    // The adapter is not itself a record but holds one, so it is tried before the direct cast.
    if (auto* adapter = dynamic_cast<JsonLinesAnalytics*>(service)) return &adapter->record();
    return dynamic_cast<AnalyticsRecord*>(service);
}

}  // namespace engine
