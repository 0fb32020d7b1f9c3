#include "app/pawdo/crash_notice.h"

#include <fstream>
#include <string>
#include <system_error>

namespace desktop {

namespace {

bool isReport(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    return name.rfind("crash-", 0) == 0 && file.extension() == ".txt";
}

// Report names hold their time (YYYYMMDD-HHMMSS), so the newest sorts last.
std::optional<std::filesystem::path> newestReport(const std::filesystem::path& dataDir) {
    std::optional<std::filesystem::path> newest;
    std::error_code unreadable;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir, unreadable)) {
        if (!entry.is_regular_file(unreadable) || !isReport(entry.path())) continue;
        if (!newest || entry.path().filename() > newest->filename()) newest = entry.path();
    }
    return newest;
}

std::string toldName(const std::filesystem::path& marker) {
    std::ifstream in(marker);
    std::string name;
    std::getline(in, name);
    return name;
}

}  // namespace

std::optional<engine::SaveMessage> crashNotice(const std::filesystem::path& dataDir) {
    const std::optional<std::filesystem::path> report = newestReport(dataDir);
    if (!report) return std::nullopt;
    const std::filesystem::path marker = dataDir / "crash-told";
    const std::string name = report->filename().string();
    if (toldName(marker) == name) return std::nullopt;
    std::ofstream(marker, std::ios::trunc) << name << '\n';
    const std::string where = report->string();
    return engine::SaveMessage("Crash report: the last run stopped unexpectedly; its report is " + where,
                               {"The game stopped unexpectedly last time. A report is in " + where,
                                "前回ゲームが予期せず終了しました。レポートの場所: " + where});
}

}  // namespace desktop
