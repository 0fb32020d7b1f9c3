#include "engine/services/analytics/json_lines_analytics.h"

#include "engine/services/analytics/analytics_file.h"
#include "engine/save/save.h"

namespace engine {

JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, DebugLog& log)
    : file_(std::move(file)), log_(log) {
    std::error_code error;
    if (file_.has_parent_path()) std::filesystem::create_directories(file_.parent_path(), error);
    endTornLine();
    out_.open(file_, std::ios::app);
    if (!out_) fail("cannot open it for appending");
}

// A write cut by a kill can leave the last line without its line break: the
// next line then starts on a line of its own, and only the torn one is lost.
void JsonLinesAnalytics::endTornLine() {
    std::ifstream in(file_, std::ios::binary | std::ios::ate);
    if (!in || in.tellg() <= 0) return;
    in.seekg(-1, std::ios::end);
    char last = '\n';
    in.get(last);
    in.close();
    if (last != '\n') std::ofstream(file_, std::ios::app) << '\n';
}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    if (held_.empty()) return;
    log_.write("Analytics: " + std::to_string(held_.size()) + " events not written to " + file_.string() +
               ": the progress they came with was not saved");
}

void JsonLinesAnalytics::logEvent(std::string_view name) { logHeld(name, std::nullopt); }

void JsonLinesAnalytics::logEvent(std::string_view name, const EventNumber& number) { logHeld(name, number); }

void JsonLinesAnalytics::logHeld(std::string_view name, const std::optional<EventNumber>& number) {
    record_.logEvent(name);
    if (failed_) return;
    // Stamped when logged: a line's time tells which run logged it.
    Held line{wallClockMillis(), std::string(name), std::nullopt};
    if (stamp_) line.envelope = stamp_->stamp(number);
    if (following_) held_.push_back(std::move(line));
    else appendLines({line});
}

void JsonLinesAnalytics::stampEnvelopes(SaveStore& store, const Device& device) {
    stamp_ = std::make_unique<EnvelopeStamp>(store, device);
}

void JsonLinesAnalytics::setApp(AppIdentity app) {
    if (stamp_) stamp_->setApp(std::move(app));
}

void JsonLinesAnalytics::followSaves(SaveStore& store) {
    following_ = true;
    savesHeard_ = store.listenToSaved([this](const SaveStore::UpToDate&) { writeHeld(); });
}

void JsonLinesAnalytics::writeHeld() {
    if (held_.empty()) return;
    const std::vector<Held> lines = std::move(held_);
    held_.clear();
    if (!failed_) appendLines(lines);
}

void JsonLinesAnalytics::appendLines(const std::vector<Held>& lines) {
    // Flushed at once, so a crash keeps every line written before it and a
    // tool can read the file while the app runs.
    std::vector<std::string> formatted;
    for (const Held& line : lines) {
        AnalyticsLine written{line.time, line.name, line.envelope};
        if (written.envelope && stamp_) {
            written.envelope->version = stamp_->app().version;
            written.envelope->content = stamp_->app().content;
            written.envelope->platform = stamp_->app().platform;
        }
        formatted.push_back(formatAnalyticsLine(written));
        out_ << formatted.back() << '\n';
    }
    out_.flush();
    if (!out_) fail("cannot write to it");
    if (lineWritten_)
        for (const std::string& line : formatted) lineWritten_(line);
}

void JsonLinesAnalytics::fail(const std::string& problem) {
    failed_ = true;
    log_.write("Analytics: " + file_.string() + ": " + problem + "; events are kept in memory only, for this run");
}

}  // namespace engine
