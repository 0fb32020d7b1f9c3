// Where a program finds the game's content when no --content DIR is given:
// beside the program as installed (`<program's folder>/../share/pawdo`), so
// an installed tree works wherever it is moved; else the source tree's
// content folder the build was made from (a program run from its build tree).
#pragma once

#include <filesystem>

namespace sim {

// `programFile` is the running program's own file (see runningProgram());
// `buildContent` the build's source content folder.
std::filesystem::path installedOrBuildContent(const std::filesystem::path& programFile,
                                              const std::filesystem::path& buildContent);
// The running program's file (/proc/self/exe), empty where it cannot be known.
std::filesystem::path runningProgram();
// installedOrBuildContent for this program and this build.
std::filesystem::path defaultContentDir();

}  // namespace sim
