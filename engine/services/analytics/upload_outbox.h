// The analytics lines still to upload: the lines of analytics.jsonl past the
// mark of what the collector has acknowledged, kept in the data folder as
// analytics-sent.json {"install": id, "offset": bytes of the file done,
// "seq": the last acknowledged line's number}. The file itself is the
// outbox, so unsent lines survive any restart; the mark is replaced whole
// (written aside, then renamed), so a kill leaves the old mark or the new.
//
// Only lines with an envelope go out (an older build's lines name no
// player); a line that cannot be read (torn by a kill) is passed over. A
// line whose install matches the mark and whose number is not past its seq
// was acknowledged already and is never sent again, even when the file was
// replaced under the mark.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

inline constexpr std::string_view kUploadMarkName = "analytics-sent.json";

struct UploadBatch {
    std::string body;           // the lines, each ending in '\n'
    std::size_t lines = 0;
    std::uintmax_t endOffset = 0;  // the file's bytes done once it is acknowledged
    std::string install;        // of its last line
    std::int64_t lastSeq = -1;
};

class UploadOutbox {
public:
    explicit UploadOutbox(const std::filesystem::path& dataDir);

    // Up to `maxLines` whole lines past the mark (at least one line even
    // when it is longer than `maxBytes`); nullopt when none is waiting.
    std::optional<UploadBatch> next(std::size_t maxLines, std::size_t maxBytes);
    // Moves the mark past `batch`. False (and the mark kept in memory)
    // when it cannot be written.
    bool acknowledge(const UploadBatch& batch);

    std::uintmax_t offset() const { return offset_; }

private:
    void readMark();

    std::filesystem::path file_;
    std::filesystem::path mark_;
    std::uintmax_t offset_ = 0;
    std::string install_;
    std::int64_t seq_ = -1;
};

}  // namespace engine
