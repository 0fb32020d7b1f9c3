// Analytics: the event interface, the JSON-lines adapter and the in-memory log.
// Set-up of the module: what a world needs to use it.
#pragma once

#include <filesystem>

#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/world/world.h"

namespace engine {

// Installs the JSON-lines adapter, appending to `dataDir`/analytics.jsonl.
JsonLinesAnalytics& installAnalytics(World& world, const std::filesystem::path& dataDir);

// The events logged in `world` since it was made: the record of the adapter,
// or the record installed as the service itself; nullptr for another service.
AnalyticsRecord* analyticsRecord(World& world);

}  // namespace engine
