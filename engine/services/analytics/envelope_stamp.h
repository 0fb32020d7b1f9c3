// Makes the envelope of each event as it is logged: the install id, session
// and next sequence number live in the save store under the keys below, so
// they are committed with the tick's other writes, and an event's line (which
// waits for that commit) never goes out with a number a later run could
// hand out again.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/device/device.h"
#include "engine/services/analytics/event_envelope.h"

namespace engine {

class SaveStore;

inline constexpr std::string_view kInstallIdKey = "AnalyticsInstall";  // text: 32 hex digits
inline constexpr std::string_view kSessionKey = "AnalyticsSession";    // the last session's number
inline constexpr std::string_view kNextSeqKey = "AnalyticsSeq";        // the next event's number

// One of the keys above: the analytics service's bookkeeping, not the
// game's progress (a replay makes its own install id, so tools that compare
// saves leave them out).
inline bool isEnvelopeKey(std::string_view key) {
    return key == kInstallIdKey || key == kSessionKey || key == kNextSeqKey;
}

class EnvelopeStamp {
public:
    // `store` and `device` must outlive the stamp; the language is read
    // from `device` at each event.
    EnvelopeStamp(SaveStore& store, const Device& device) : store_(store), device_(device) {}

    void setApp(AppIdentity app) { app_ = std::move(app); }
    const AppIdentity& app() const { return app_; }

    // The envelope of the next event. The first call of a run makes the
    // install id when there is none and counts the session.
    EventEnvelope stamp(const std::optional<EventNumber>& number);

private:
    void beginSession();

    SaveStore& store_;
    const Device& device_;
    AppIdentity app_;
    std::string install_;
    std::int64_t session_ = 0;  // 0 until the run's first event
};

}  // namespace engine
