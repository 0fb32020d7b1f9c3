#include "app/sim/report_command.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <string>

#include "app/sim/funnel_logs.h"
#include "app/sim/funnel_report.h"
#include "app/sim/player_profiles.h"
#include "engine/content/content.h"
#include "engine/services/analytics/analytics_file.h"
#include "game/game_world.h"
#include "game/stage/stage_template_choice.h"

namespace sim {

namespace {

int templatesIn(const std::optional<std::filesystem::path>& contentDir) {
    if (!contentDir || !std::filesystem::is_directory(*contentDir / "stages")) return 0;
    const engine::ContentLibrary library(contentDir->string(), game::gameRegistry());
    return game::countStageTemplates(library);
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
    out.close();
    if (out) return true;
    std::fprintf(stderr, "pawdo-sim: cannot write %s\n", path.c_str());
    return false;
}

std::string titleOf(const std::vector<std::filesystem::path>& logs) {
    std::string title = "Pawdo funnel:";
    for (std::size_t i = 0; i < logs.size() && i < 3; ++i) title += " " + logs[i].string();
    if (logs.size() > 3) title += " and " + std::to_string(logs.size() - 3) + " more";
    return title;
}

}  // namespace

int runReport(const ReportOptions& options) {
    FunnelBuilder builder;
    LogReading reading;
    std::map<std::string, FunnelBuilder> byProfile;  // a few profiles at most
    for (const std::filesystem::path& path : options.logs) {
        if (!std::filesystem::exists(path)) {
            reading.missing.push_back(path.string());
            continue;
        }
        for (const std::filesystem::path& file : logFilesOf(path)) {
            readLogInto(file, builder, reading);
            if (const std::optional<std::string> profile = profileOfFolder(file.parent_path().filename().string())) {
                LogReading again;  // its problems are told once, above
                readLogInto(file, byProfile[*profile], again);
            }
        }
    }
    for (const std::string& path : reading.missing) std::fprintf(stderr, "pawdo-sim: no analytics log at %s\n", path.c_str());
    for (const std::string& problem : reading.problems) std::fprintf(stderr, "pawdo-sim: %s\n", problem.c_str());
    if (reading.badLines > static_cast<std::int64_t>(reading.problems.size()))
        std::fprintf(stderr, "pawdo-sim: and %lld more lines that are not events\n",
                     static_cast<long long>(reading.badLines) - static_cast<long long>(reading.problems.size()));
    if (reading.badLines > 0)
        builder.addNote("Skipped: " + std::to_string(reading.badLines) + " lines that are not events (the first: " +
                        reading.problems.front() + ").");
    const int templates = templatesIn(options.contentDir);
    FunnelReport report = builder.finish(templates);
    for (auto& [profile, profileBuilder] : byProfile) report.profiles[profile] = profileBuilder.finish(templates).stages;
    std::fputs(formatFunnelText(report).c_str(), stdout);
    bool written = true;
    if (options.htmlOut) written = writeFile(*options.htmlOut, formatFunnelHtml(report, titleOf(options.logs)));
    if (options.jsonOut) written = writeFile(*options.jsonOut, formatFunnelJson(report)) && written;
    return written && reading.badLines == 0 && reading.missing.empty() ? 0 : 1;
}

int runReport(const std::filesystem::path& dataDir, const std::optional<std::filesystem::path>& htmlOut) {
    ReportOptions options;
    options.logs.push_back(dataDir / engine::kAnalyticsFileName);
    options.htmlOut = htmlOut;
    return runReport(options);
}

}  // namespace sim
