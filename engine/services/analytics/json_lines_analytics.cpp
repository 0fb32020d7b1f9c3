#include "engine/services/analytics/json_lines_analytics.h"

#include "engine/services/analytics/analytics_file.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, DebugLog& log)
    : file_(std::move(file)), log_(log) {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    out_.open(file_, std::ios::app);
    if (!out_) fail("cannot open it for appending");
}

void JsonLinesAnalytics::logEvent(std::string_view name) {
    record_.logEvent(name);
    if (!failed_) appendLine(name);
}

void JsonLinesAnalytics::appendLine(std::string_view name) {
    // Flushed line by line, so a crash keeps every event before it and a
    // tool can read the file while the app runs.
    out_ << formatAnalyticsLine({wallClockMillis(), std::string(name)}) << '\n';
    out_.flush();
    if (!out_) fail("cannot write to it");
}

void JsonLinesAnalytics::fail(const std::string& problem) {
    failed_ = true;
    log_.write("Analytics: " + file_.string() + ": " + problem + "; events are kept in memory only, for this run");
}

}  // namespace engine
