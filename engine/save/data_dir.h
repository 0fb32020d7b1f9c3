// Where the game keeps its data (the save database, analytics lines): one
// rule shared by the desktop game, pawdo-sim and the tools.
#pragma once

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

// The rule applied to this process's environment.
std::filesystem::path defaultDataDir();

}  // namespace engine
