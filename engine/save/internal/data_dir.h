// The rule for where the game keeps its data, on explicit environment
// values so it can be checked without touching the process environment.
// Programs call defaultDataDir() (engine/save/save.h).
#pragma once

#define PAWDO_INTERNAL_OF save
#include "engine/internal_only.h"

#include <filesystem>

namespace engine {

// The environment values the rule looks at; nullptr or "" means unset.
struct DataDirEnvironment {
    const char* pawdoDataDir = nullptr;  // PAWDO_DATA_DIR
    const char* xdgDataHome = nullptr;   // XDG_DATA_HOME
    const char* home = nullptr;          // HOME
};

// PAWDO_DATA_DIR when set, else XDG_DATA_HOME/pawdo, else HOME/.local/share/pawdo.
// A relative XDG_DATA_HOME is ignored, as the XDG base directory rules ask.
// With none of them usable the data goes to "pawdo-data" under the current
// directory rather than nowhere.
std::filesystem::path dataDirFor(const DataDirEnvironment& env);

}  // namespace engine
