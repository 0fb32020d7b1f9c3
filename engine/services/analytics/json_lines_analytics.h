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
//
// Installed in a world, each line carries its envelope (event_envelope.h);
// the app's version, content hash and platform are filled in when the line
// is written, so a program may tell them after its first scene has started.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/debug_log.h"
#include "engine/services/analytics/analytics.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/envelope_stamp.h"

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
    void logEvent(std::string_view name, const EventNumber& number) override;
    // From now on each line waits for `store` to have saved every write
    // made before its event. `store` must outlive the adapter.
    void followSaves(SaveStore& store);
    // From now on each line carries its envelope, counted in `store`. Both
    // must outlive the adapter.
    void stampEnvelopes(SaveStore& store, const Device& device);
    // The version, content hash and platform of the lines written from now on.
    void setApp(AppIdentity app);
    // Hears each line (without its line break) once it is in the file: the
    // browser hands it to its upload.
    void onLineWritten(std::function<void(const std::string&)> hear) { lineWritten_ = std::move(hear); }

    const AnalyticsRecord& record() const { return record_; }
    AnalyticsRecord& record() { return record_; }
    const std::filesystem::path& file() const { return file_; }

private:
    struct Held {
        std::int64_t time;
        std::string name;
        std::optional<EventEnvelope> envelope;
    };

    void endTornLine();
    void logHeld(std::string_view name, const std::optional<EventNumber>& number);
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
    std::unique_ptr<EnvelopeStamp> stamp_;  // none: lines without an envelope
    std::function<void(const std::string&)> lineWritten_;
    Subscription savesHeard_;  // last: it writes into the members above
};

// Installs the JSON-lines adapter, appending to `dataDir`/analytics.jsonl,
// each line in its envelope.
JsonLinesAnalytics& installAnalytics(World& world, const std::filesystem::path& dataDir, AppIdentity app = {});

// Tells the world's JSON-lines adapter (when it has one) what its lines say
// of the program from now on.
void setAnalyticsApp(World& world, AppIdentity app);

// The events logged in `world` since it was made: the record of the adapter,
// or the record installed as the service itself; nullptr for another service.
AnalyticsRecord* analyticsRecord(World& world);

}  // namespace engine
