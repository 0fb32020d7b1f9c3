// A fast reader for one analytics line (engine/services/analytics/
// analytics_file.h) that keeps only what the funnel needs: the time, the
// install id, the sequence number and the event's name. It reads a flat
// JSON object (no nested values) without building a document, so a report
// over millions of lines is bound by the disk, not the parser.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sim {

struct ScannedLine {
    bool hasTime = false;
    std::int64_t time = 0;
    bool hasInstall = false;
    std::string install;
    std::int64_t seq = -1;  // -1: none
    bool hasName = false;
    std::string name;
};

// Reads `text` into `out`. Returns "" when the line is an event
// ({"time": integer, "name": text, ...}), else what is wrong with it.
std::string scanAnalyticsLine(std::string_view text, ScannedLine& out);

}  // namespace sim
