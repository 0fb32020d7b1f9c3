/*
 * Reads the analytics log of a data directory, prints its funnel as text on stdout and, when
 * asked, writes the same report as a page. Messages go to stderr, so stdout carries the table
 * alone.
 */
#include "app/sim/report_command.h"

#include <cstdio>
#include <fstream>

#include "app/sim/funnel_report.h"
#include "engine/services/analytics/analytics_file.h"

namespace sim {

int runReport(const std::filesystem::path& dataDir, const std::optional<std::filesystem::path>& htmlOut) {
    const std::filesystem::path file = dataDir / engine::kAnalyticsFileName;
    std::vector<engine::AnalyticsLine> lines;
    try {
        lines = engine::readAnalyticsFile(file);
    } catch (const engine::AnalyticsFileError& e) {
        std::fprintf(stderr, "pawdo-sim: %s\n", e.what());
        return 1;
    }
    // Only a notice: the report is still built and the exit code stays as it was.
    if (!std::filesystem::exists(file)) std::fprintf(stderr, "pawdo-sim: no analytics log at %s\n", file.c_str());
    const FunnelReport report = buildFunnelReport(lines);
    std::fputs(formatFunnelText(report).c_str(), stdout);
    if (!htmlOut) return 0;
    std::ofstream out(*htmlOut, std::ios::binary);
    out << formatFunnelHtml(report, "Pawdo funnel: " + file.string());
    out.close();
    // Closing flushes the buffer, so this one test catches a failed open, write or flush.
    if (!out) {
        std::fprintf(stderr, "pawdo-sim: cannot write %s\n", htmlOut->c_str());
        return 1;
    }
    return 0;
}

}  // namespace sim
