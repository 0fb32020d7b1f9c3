#include "app/pawdo/app_paths.h"

#include "app/sim/content_location.h"
#include "engine/save/save.h"

namespace desktop {

std::filesystem::path contentDirOf(const Options& options) {
    return options.contentDir.empty() ? sim::defaultContentDir() : std::filesystem::path(options.contentDir);
}

std::filesystem::path dataDirOf(const Options& options) {
    return options.dataDir ? std::filesystem::path(*options.dataDir) : engine::defaultDataDir();
}

}  // namespace desktop
