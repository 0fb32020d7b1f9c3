#include "engine/services/analytics/upload_outbox.h"

#include <fstream>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/services/analytics/analytics_file.h"

namespace engine {

UploadOutbox::UploadOutbox(const std::filesystem::path& dataDir)
    : file_(dataDir / kAnalyticsFileName), mark_(dataDir / kUploadMarkName) {
    readMark();
}

void UploadOutbox::readMark() {
    std::ifstream in(mark_);
    if (!in) return;
    try {
        const nlohmann::json mark = nlohmann::json::parse(in);
        install_ = mark.at("install").get<std::string>();
        offset_ = mark.at("offset").get<std::uintmax_t>();
        seq_ = mark.at("seq").get<std::int64_t>();
    } catch (const nlohmann::json::exception&) {
        // A mark that cannot be read: start over; the lines are sent again
        // and the collector drops the repeats by install and number.
        install_.clear();
        offset_ = 0;
        seq_ = -1;
    }
}

namespace {

// The line's envelope when it is one to send.
std::optional<EventEnvelope> sendable(const std::string& text) {
    try {
        return parseAnalyticsLine(text, "").envelope;
    } catch (const AnalyticsFileError&) {
        return std::nullopt;  // torn by a kill, or not an event
    }
}

}  // namespace

std::optional<UploadBatch> UploadOutbox::next(std::size_t maxLines, std::size_t maxBytes) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file_, error);
    if (error) return std::nullopt;
    if (size < offset_) offset_ = 0;  // the file was replaced: numbers tell what was sent
    std::ifstream in(file_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(offset_));
    UploadBatch batch;
    batch.endOffset = offset_;
    std::string text;
    while (batch.lines < maxLines && std::getline(in, text)) {
        if (in.eof()) break;  // no line break yet: still being written
        const std::uintmax_t after = batch.endOffset + text.size() + 1;
        std::optional<EventEnvelope> envelope = sendable(text);
        if (envelope && !(envelope->install == install_ && envelope->seq <= seq_)) {
            if (batch.lines > 0 && batch.body.size() + text.size() + 1 > maxBytes) break;
            batch.body += text;
            batch.body += '\n';
            ++batch.lines;
            batch.install = envelope->install;
            batch.lastSeq = envelope->seq;
        }
        batch.endOffset = after;
    }
    if (batch.lines == 0) {
        offset_ = batch.endOffset;  // passed over lines that are not sent
        return std::nullopt;
    }
    return batch;
}

bool UploadOutbox::acknowledge(const UploadBatch& batch) {
    offset_ = batch.endOffset;
    install_ = batch.install;
    seq_ = batch.lastSeq;
    const nlohmann::json mark = {{"install", install_}, {"offset", offset_}, {"seq", seq_}};
    const std::filesystem::path aside = mark_.string() + ".new";
    {
        std::ofstream out(aside, std::ios::trunc);
        out << mark.dump() << '\n';
        out.flush();
        if (!out) return false;
    }
    std::error_code error;
    std::filesystem::rename(aside, mark_, error);
    return !error;
}

}  // namespace engine
