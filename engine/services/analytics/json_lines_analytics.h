// The desktop build's analytics service: every event is appended at once as
// one line to the analytics file of the data directory (analytics_file.h)
// and kept in an in-memory record as well, for tests and tools. When the
// file cannot be opened or written, one debug line says so and events are
// kept in memory only.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
#include <string_view>

#include "engine/device/debug_log.h"
#include "engine/services/analytics/analytics.h"
#include "engine/services/analytics/analytics_record.h"

namespace engine {

class World;

class JsonLinesAnalytics final : public Analytics {
public:
    // `log` must outlive the adapter.
    JsonLinesAnalytics(std::filesystem::path file, DebugLog& log);

    void logEvent(std::string_view name) override;

    const AnalyticsRecord& record() const { return record_; }
    AnalyticsRecord& record() { return record_; }
    const std::filesystem::path& file() const { return file_; }

private:
    void appendLine(std::string_view name);
    void fail(const std::string& problem);

    std::filesystem::path file_;
    DebugLog& log_;
    AnalyticsRecord record_;
    std::ofstream out_;
    bool failed_ = false;  // one debug line, then memory only
};

// Installs the JSON-lines adapter, appending to `dataDir`/analytics.jsonl.
JsonLinesAnalytics& installAnalytics(World& world, const std::filesystem::path& dataDir);

// The events logged in `world` since it was made: the record of the adapter,
// or the record installed as the service itself; nullptr for another service.
AnalyticsRecord* analyticsRecord(World& world);

}  // namespace engine
