// The desktop game's log on disk: every debug log line appended to
// `<data dir>/pawdo.log`, which is kept to a bounded size by rotation (when
// the next line would take it past kMaxBytes it becomes pawdo.log.1, the
// older ones move up to .kKeptOld and the oldest goes), so a player can send
// the last runs' lines and the files never fill the disk. Writing never
// fails the game: a log that cannot be written is told once on stderr and
// dropped.
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace desktop {

class LogFile {
public:
    static constexpr std::uintmax_t kMaxBytes = 1024 * 1024;
    static constexpr int kKeptOld = 3;

    // Opens (appends to) `dir / "pawdo.log"`; `maxBytes` is for tests.
    explicit LogFile(const std::filesystem::path& dir, std::uintmax_t maxBytes = kMaxBytes);
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    // Appends `line` and a newline, flushed at once (the next line may be a crash's).
    void write(std::string_view line);
    const std::filesystem::path& file() const { return file_; }

private:
    void open();
    void rotate();

    std::filesystem::path file_;
    std::uintmax_t maxBytes_;
    std::uintmax_t size_ = 0;
    std::FILE* out_ = nullptr;
    bool told_ = false;  // the one stderr line about a log that cannot be written
};

}  // namespace desktop
