/*
 * Picks each directory anew from the parsed options at every call; an empty content string counts
 * as not given, while the data directory is a true optional.
 */
#include "app/pawdo/app_paths.h"

#include "engine/save/save.h"

namespace desktop {

std::filesystem::path contentDirOf(const Options& options) {
    return options.contentDir.empty() ? std::filesystem::path(PAWDO_CONTENT_DIR) : std::filesystem::path(options.contentDir);
}

std::filesystem::path dataDirOf(const Options& options) {
    return options.dataDir ? std::filesystem::path(*options.dataDir) : engine::defaultDataDir();
}

}  // namespace desktop
