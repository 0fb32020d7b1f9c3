#include "app/sim/funnel_logs.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "app/sim/analytics_line_scan.h"

namespace sim {

namespace {

constexpr std::size_t kMostProblemsNamed = 10;
constexpr std::size_t kLongestLine = 64 * 1024;  // longer lines are not events: skipped unread
constexpr std::size_t kChunk = 1 << 20;

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

void noteProblem(LogReading& reading, const std::string& place, const std::string& what) {
    ++reading.badLines;
    if (reading.problems.size() < kMostProblemsNamed) reading.problems.push_back(place + ": " + what);
}

class LineFeeder {
public:
    LineFeeder(const std::filesystem::path& file, FunnelBuilder& builder, LogReading& reading)
        : file_(file), fileName_(file.string()), builder_(builder), reading_(reading) {}

    // One whole line; `last` when the file ends without its line break.
    void line(std::string_view text, bool last) {
        ++number_;
        if (text.empty()) return;
        ++reading_.lines;
        const std::string problem = scanAnalyticsLine(text, scanned_);
        if (problem.empty()) {
            builder_.take(scanned_.hasInstall ? std::string_view(scanned_.install) : std::string_view(fileName_),
                          scanned_.name);
        } else if (last) {
            builder_.addNote(place() + " is cut short (a write stopped by a kill?): skipped.");
        } else {
            noteProblem(reading_, place(), problem);
        }
    }

    void tooLong() {
        ++number_;
        ++reading_.lines;
        noteProblem(reading_, place(), "longer than " + std::to_string(kLongestLine) + " bytes: skipped");
    }

private:
    std::string place() const { return file_.string() + " line " + std::to_string(number_); }

    const std::filesystem::path& file_;
    const std::string fileName_;
    FunnelBuilder& builder_;
    LogReading& reading_;
    ScannedLine scanned_;
    std::int64_t number_ = 0;
};

}  // namespace

std::vector<std::filesystem::path> logFilesOf(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_directory(path, error)) return {path};
    std::vector<std::filesystem::path> files;
    for (auto it = std::filesystem::recursive_directory_iterator(path, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file(error) && it->path().extension() == ".jsonl") files.push_back(it->path());
    std::sort(files.begin(), files.end());
    return files;
}

void readLogInto(const std::filesystem::path& file, FunnelBuilder& builder, LogReading& reading) {
    std::unique_ptr<std::FILE, FileCloser> in(std::fopen(file.c_str(), "rb"));
    if (!in) {
        reading.missing.push_back(file.string());
        return;
    }
    LineFeeder feeder(file, builder, reading);
    std::string buffer;  // the unfinished line carried between chunks
    std::vector<char> chunk(kChunk);
    bool skipping = false;  // inside a line longer than kLongestLine
    for (std::size_t got; (got = std::fread(chunk.data(), 1, chunk.size(), in.get())) > 0;) {
        std::string_view rest(chunk.data(), got);
        for (std::size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
            if (skipping) {
                skipping = false;
                continue;
            }
            if (buffer.size() + end > kLongestLine) {
                feeder.tooLong();
                buffer.clear();
            } else if (buffer.empty()) {
                feeder.line(rest.substr(0, end), false);
            } else {
                buffer.append(rest.substr(0, end));
                feeder.line(buffer, false);
                buffer.clear();
            }
        }
        if (skipping) continue;
        buffer.append(rest);
        if (buffer.size() > kLongestLine) {
            feeder.tooLong();
            buffer.clear();
            skipping = true;
        }
    }
    if (!skipping && !buffer.empty()) feeder.line(buffer, true);
    if (std::ferror(in.get())) reading.missing.push_back(file.string() + " (a read failed part way)");
}

}  // namespace sim
