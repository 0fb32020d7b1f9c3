// Reads many analytics logs (files, or folders searched for *.jsonl) into a
// funnel, one line at a time: memory does not grow with a log's size. Lines
// that are not events are skipped and named (the first few); a torn last
// line (a write cut by a kill) is skipped with a note.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/sim/funnel_report.h"

namespace sim {

struct LogReading {
    std::int64_t lines = 0;
    std::int64_t badLines = 0;        // not events, torn last lines aside
    std::vector<std::string> problems;  // the first bad lines, "<file> line <n>: <what>"
    std::vector<std::string> missing;   // paths that are not there or cannot be read
};

// The log files a path names, in name order: the file itself, or every
// *.jsonl file under a folder.
std::vector<std::filesystem::path> logFilesOf(const std::filesystem::path& path);

// Feeds every line of `file` to `builder`, the player being the line's
// install id, or the file for lines with none.
void readLogInto(const std::filesystem::path& file, FunnelBuilder& builder, LogReading& reading);

}  // namespace sim
