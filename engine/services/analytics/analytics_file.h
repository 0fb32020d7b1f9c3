// The analytics file of the data directory: one JSON object a line,
// {"time": <milliseconds since 1970, UTC, by the wall clock>, "name": <event>}.
// Written by the desktop adapter; read back by tools (pawdo-sim), never by
// the game. The wall clock rather than the device clock is used because tests
// set the device clock to any date: a line's time tells which run of a tool
// logged it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline constexpr std::string_view kAnalyticsFileName = "analytics.jsonl";

struct AnalyticsLine {
    std::int64_t time = 0;
    std::string name;
};

// A line of the file that cannot be read: what() names the file and line.
struct AnalyticsFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

std::int64_t wallClockMillis();

// One line, without the line break.
std::string formatAnalyticsLine(const AnalyticsLine& line);

// Every line of the file, in order; none when the file does not exist.
// Throws AnalyticsFileError on a line that is not an event.
std::vector<AnalyticsLine> readAnalyticsFile(const std::filesystem::path& file);

}  // namespace engine
