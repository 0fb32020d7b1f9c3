#include "engine/animation/internal/controller_library.h"

#include "engine/animation/animation.h"
#include "engine/animation/internal/controller_parser.h"
#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Names come from content; keep them inside the animators folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of("/\\") == std::string_view::npos && name != "." && name != "..";
}

}  // namespace

fs::path ControllerLibrary::pathOf(std::string_view name) const {
    return root_ / "animators" / (std::string(name) + ".json");
}

const Controller& ControllerLibrary::get(std::string_view name) {
    if (auto it = cache_.find(name); it != cache_.end()) return *it->second;
    const std::string folder = (root_ / "animators").string();
    if (name.empty()) throw ContentError(ContentErrorKind::BadName, folder, "", "an animator names no controller");
    if (!isPlainName(name))
        throw ContentError(ContentErrorKind::BadName, folder, "", "\"" + std::string(name) + "\" is not a controller name");
    const fs::path path = pathOf(name);
    if (!fs::exists(path))
        throw ContentError(ContentErrorKind::MissingController, path.string(), "",
                           "no animator controller named \"" + std::string(name) + "\"");
    auto controller = std::make_unique<const Controller>(parseControllerFile(path.string(), std::string(name)));
    return *cache_.emplace(std::string(name), std::move(controller)).first->second;
}

std::vector<std::string> validateControllers(const fs::path& contentRoot) {
    std::vector<std::string> problems;
    checkContentFiles(
        contentRoot / "animators",
        [](const fs::path& file) { parseControllerFile(file.string(), file.stem().string()); }, problems);
    return problems;
}

}  // namespace engine
