// pawdo-sim report: the funnel report over many players' analytics logs.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace sim {

struct ReportOptions {
    std::vector<std::filesystem::path> logs;  // files, or folders searched for *.jsonl
    std::optional<std::filesystem::path> htmlOut;
    std::optional<std::filesystem::path> jsonOut;  // the player funnel as JSON (as scripts/analytics/funnel.sql)
    std::optional<std::filesystem::path> contentDir;  // to label stages that replay a template
};

// Prints the table; also writes the page and the JSON when asked. Returns the
// exit code: 0, or 1 when a log is missing or holds lines that are not
// events (the report of the rest is still printed) or an output cannot be written.
int runReport(const ReportOptions& options);

// The report of a data directory's analytics log.
int runReport(const std::filesystem::path& dataDir, const std::optional<std::filesystem::path>& htmlOut);

}  // namespace sim
