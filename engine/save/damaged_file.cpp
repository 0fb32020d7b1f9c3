/*
 * Keeps a damaged database under a free, timestamped name, either by moving it or by copying it.
 * Both ways first ask damagedName for the target, then give the companion files the same new stem
 * so that the set stays together.
 */
#include "engine/save/internal/damaged_file.h"

#include <array>
#include <string>

namespace engine {

namespace {

std::string timestamp(std::time_t when) {
    std::tm local{};
    localtime_r(&when, &local);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y%m%d-%H%M%S", &local);
    return text.data();
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path named = file;
    named += suffix;
    return named;
}

// A companion on its own also blocks the name, since SQLite would pair a stray log with the
// database put beside it.
bool taken(const std::filesystem::path& name) {
    return std::filesystem::exists(withSuffix(name, "")) || std::filesystem::exists(withSuffix(name, "-wal")) ||
           std::filesystem::exists(withSuffix(name, "-shm"));
}

}  // namespace

std::filesystem::path damagedName(const std::filesystem::path& file, std::time_t when) {
    const std::filesystem::path base = withSuffix(file, ".damaged-" + timestamp(when));
    std::filesystem::path name = base;
    // Each try starts again from base, so the suffixes run "-2", "-3" and not "-2-3".
    for (int copy = 2; taken(name); ++copy) name = withSuffix(base, "-" + std::to_string(copy));
    return name;
}

std::filesystem::path moveDamagedAside(const std::filesystem::path& file, std::time_t when) {
    const std::filesystem::path target = damagedName(file, when);
    // Companions go first, so if one of these renames throws, the main file still has its own
    // name.
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = withSuffix(file, companion);
        if (std::filesystem::exists(from)) std::filesystem::rename(from, withSuffix(target, companion));
    }
    std::filesystem::rename(file, target);
    return target;
}

std::filesystem::path copyDamagedAside(const std::filesystem::path& file, std::time_t when) {
    const std::filesystem::path target = damagedName(file, when);
    std::filesystem::copy_file(file, target);
    const std::filesystem::path wal = withSuffix(file, "-wal");
    // The log may hold commits not yet in the main file. "-shm" is not copied because SQLite can
    // rebuild it from the log.
    if (std::filesystem::exists(wal)) std::filesystem::copy_file(wal, withSuffix(target, "-wal"));
    return target;
}

}  // namespace engine
