// The desktop build's analytics service: every event is appended as one
// line to the analytics file of the data directory (analytics_file.h) and
// kept in an in-memory record as well, for tests and tools. When the file
// cannot be opened or written, one debug line says so and events are kept in
// memory only.
//
// Installed in a world, an event's line is written once the save store has
// committed every write made up to it (the tick's commit), so the file never
// tells of a reward whose coins a kill or a failed commit took away.
// Events whose writes are never saved are never written either.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/debug_log.h"
#include "engine/services/analytics/analytics.h"
#include "engine/services/analytics/analytics_record.h"

namespace engine {

class SaveStore;
class World;

class JsonLinesAnalytics final : public Analytics {
public:
    // `log` must outlive the adapter. Until followSaves, each line is
    // written at once.
    JsonLinesAnalytics(std::filesystem::path file, DebugLog& log);
    // Says how many events were never written because their writes never
    // reached the save.
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void logEvent(std::string_view name) override;
    // From now on each line waits for `store` to have saved every write
    // made before its event. `store` must outlive the adapter.
    void followSaves(SaveStore& store);

    const AnalyticsRecord& record() const { return record_; }
    AnalyticsRecord& record() { return record_; }
    const std::filesystem::path& file() const { return file_; }

private:
    struct Held {
        std::int64_t time;
        std::string name;
    };

    void appendLines(const std::vector<Held>& lines);
    void writeHeld();
    void fail(const std::string& problem);

    std::filesystem::path file_;
    DebugLog& log_;
    AnalyticsRecord record_;
    std::ofstream out_;
    bool failed_ = false;  // one debug line, then memory only
    bool following_ = false;
    std::vector<Held> held_;  // logged, waiting for the save
    Subscription savesHeard_;  // last: it writes into the members above
};

// Installs the JSON-lines adapter, appending to `dataDir`/analytics.jsonl.
JsonLinesAnalytics& installAnalytics(World& world, const std::filesystem::path& dataDir);

// The events logged in `world` since it was made: the record of the adapter,
// or the record installed as the service itself; nullptr for another service.
AnalyticsRecord* analyticsRecord(World& world);

}  // namespace engine
