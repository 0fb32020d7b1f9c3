// pawdo-sim report: the funnel report of a data directory's analytics log.
#pragma once

#include <filesystem>
#include <optional>

namespace sim {

// Prints the table; with `htmlOut` also writes the page. Returns the exit
// code: 0, or 1 when the log cannot be read or the page cannot be written.
int runReport(const std::filesystem::path& dataDir, const std::optional<std::filesystem::path>& htmlOut);

}  // namespace sim
