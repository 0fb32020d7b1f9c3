#include "app/pawdo/game_log.h"

#include <cstdio>
#include <ctime>

#include "app/pawdo/crash_report.h"
#include "engine/device/debug_log.h"

namespace desktop {

namespace {

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

}  // namespace

GameLog::GameLog(const std::filesystem::path& dataDir, bool verbose) : file_(dataDir), verbose_(verbose) {}

void GameLog::attach(engine::DebugLog& log) {
    listening_ = log.listen([this](const std::string& line) { write(line); });
}

void GameLog::started(std::string_view version, std::string_view contentHash, const std::filesystem::path& contentDir,
                      std::string_view renderer, const std::filesystem::path& dataDir) {
    write("Pawdo " + std::string(version) + " started: content " + std::string(contentHash) + " in " +
          contentDir.string() + ", renderer " + std::string(renderer) + ", data folder " + dataDir.string());
}

void GameLog::write(std::string_view line) {
    const std::string stamped = utcNow() + " " + std::string(line);
    file_.write(stamped);
    rememberLogLine(stamped);
    if (verbose_) std::fprintf(stderr, "%s\n", stamped.c_str());
}

}  // namespace desktop
