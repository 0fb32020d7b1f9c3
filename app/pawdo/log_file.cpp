#include "app/pawdo/log_file.h"

#include <string>
#include <system_error>

namespace desktop {

namespace {

std::filesystem::path numbered(const std::filesystem::path& file, int n) {
    return file.string() + "." + std::to_string(n);
}

}  // namespace

LogFile::LogFile(const std::filesystem::path& dir, std::uintmax_t maxBytes)
    : file_(dir / "pawdo.log"), maxBytes_(maxBytes) {
    std::error_code ignored;  // a folder that cannot be made shows when the file cannot be opened
    std::filesystem::create_directories(dir, ignored);
    open();
}

LogFile::~LogFile() {
    if (out_) std::fclose(out_);
}

void LogFile::open() {
    out_ = std::fopen(file_.c_str(), "ab");
    if (!out_) {
        if (!told_) std::fprintf(stderr, "pawdo: cannot write the log %s; the game plays on without it\n", file_.c_str());
        told_ = true;
        return;
    }
    std::error_code unknown;
    size_ = std::filesystem::file_size(file_, unknown);
    if (unknown) size_ = 0;
}

void LogFile::rotate() {
    if (out_) std::fclose(out_);
    out_ = nullptr;
    std::error_code ignored;  // a missing older file is simply not moved
    std::filesystem::remove(numbered(file_, kKeptOld), ignored);
    for (int n = kKeptOld - 1; n >= 1; --n) std::filesystem::rename(numbered(file_, n), numbered(file_, n + 1), ignored);
    std::filesystem::rename(file_, numbered(file_, 1), ignored);
    open();
}

void LogFile::write(std::string_view line) {
    const std::uintmax_t bytes = line.size() + 1;
    if (out_ && size_ > 0 && size_ + bytes > maxBytes_) rotate();
    if (!out_) return;
    std::fwrite(line.data(), 1, line.size(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
    size_ += bytes;
}

}  // namespace desktop
