/*
 * Chooses the data folder from environment values, the first usable one winning, and applies that
 * choice to the process's own environment.
 */
#include "engine/save/internal/data_dir.h"
#include "engine/save/save.h"

#include <cstdlib>

namespace engine {

namespace {

bool isSet(const char* value) { return value != nullptr && value[0] != '\0'; }

}  // namespace

std::filesystem::path dataDirFor(const DataDirEnvironment& env) {
    if (isSet(env.pawdoDataDir)) return env.pawdoDataDir;
    if (isSet(env.xdgDataHome) && std::filesystem::path(env.xdgDataHome).is_absolute()) {
        return std::filesystem::path(env.xdgDataHome) / "pawdo";
    }
    if (isSet(env.home)) return std::filesystem::path(env.home) / ".local" / "share" / "pawdo";
    return "pawdo-data";
}

std::filesystem::path defaultDataDir() {
    // Filled by position: all three are plain strings, so a swapped order would still compile.
    return dataDirFor({std::getenv("PAWDO_DATA_DIR"), std::getenv("XDG_DATA_HOME"), std::getenv("HOME")});
}

}  // namespace engine
