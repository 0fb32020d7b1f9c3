// Where the desktop game finds its content and keeps its data: the same
// rules as pawdo-sim (--content DIR, else the installed content beside the
// program, else the build's source content; the data directory rule, or --data-dir).
#pragma once

#include <filesystem>

#include "app/pawdo/options.h"

namespace desktop {

std::filesystem::path contentDirOf(const Options& options);
std::filesystem::path dataDirOf(const Options& options);

}  // namespace desktop
