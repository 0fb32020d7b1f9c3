// The analytics file of the data directory: one JSON object a line,
// {"time": <milliseconds since 1970, UTC, by the wall clock>, <the envelope's
// fields (event_envelope.h)>, "name": <event>}; lines of older builds hold
// time and name only.
// Written by the desktop adapter; read back by tools (pawdo-sim), never by
// the game. The wall clock rather than the device clock is used because tests
// set the device clock to any date: a line's time tells which run of a tool
// logged it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/services/analytics/event_envelope.h"

namespace engine {

inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

struct AnalyticsLine {
    AnalyticsLine() = default;
    AnalyticsLine(std::int64_t at, std::string event, std::optional<EventEnvelope> around = std::nullopt)
        : time(at), name(std::move(event)), envelope(std::move(around)) {}

    std::int64_t time = 0;
    std::string name;
    std::optional<EventEnvelope> envelope;  // none on a line of an older build
};

// A line of the file that cannot be read: what() names the file and line.
struct AnalyticsFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int64_t wallClockMillis();

// One line, without the line break.
std::string formatAnalyticsLine(const AnalyticsLine& line);

// One line's text; `place` ("<file> line <n>") begins the error's what().
// Throws AnalyticsFileError when it is not an event.
AnalyticsLine parseAnalyticsLine(const std::string& text, const std::string& place);

// Every line of the file, in order; none when the file does not exist.
// Throws AnalyticsFileError on a line that is not an event.
std::vector<AnalyticsLine> readAnalyticsFile(const std::filesystem::path& file);

}  // namespace engine
