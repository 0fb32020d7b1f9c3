#include "app/sim/content_location.h"

#include <system_error>

namespace sim {

std::filesystem::path installedOrBuildContent(const std::filesystem::path& programFile,
                                              const std::filesystem::path& buildContent) {
    if (!programFile.empty()) {
        const std::filesystem::path installed = programFile.parent_path().parent_path() / "share" / "pawdo";
        std::error_code ignored;
        if (std::filesystem::is_directory(installed / "scenes", ignored)) return installed;
    }
    return buildContent;
}

std::filesystem::path runningProgram() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    std::error_code unknown;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) return self;
#endif
    return {};
}

std::filesystem::path defaultContentDir() { return installedOrBuildContent(runningProgram(), PAWDO_CONTENT_DIR); }

}  // namespace sim
