#include "engine/content/content.h"

#include <algorithm>

#include "engine/content/content_error.h"
#include "engine/content/content_folder.h"
#include "engine/content/internal/content_parser.h"
#include "engine/content/object_def.h"

namespace engine {

namespace fs = std::filesystem;

ContentLibrary::ContentLibrary(fs::path root, const ComponentRegistry& registry)
    : root_(std::move(root)), registry_(&registry) {}

ContentLibrary::~ContentLibrary() = default;

// Drops all entries, whichever scene last used them, so references handed out earlier end here.
void ContentLibrary::releaseUnused() { cache_.clear(); }

// Files stamped with the current count stay, older ones go. With scenes_ at 3, an entry stamped 3
// survives and one stamped 2 is erased; then the count becomes 4.
void ContentLibrary::startScene() {
    std::erase_if(cache_, [this](const auto& entry) { return entry.second.lastUsedScene < scenes_; });
    ++scenes_;
}

fs::path ContentLibrary::scenePath(std::string_view name) const {
    return root_ / "scenes" / (std::string(name) + ".json");
}

// A name found in both folders is served from templates/. When neither has it, the stages/ path
// comes back and hasTemplate() finds nothing there.
fs::path ContentLibrary::templatePath(std::string_view name) const {
    fs::path path = root_ / "templates" / (std::string(name) + ".json");
    if (fs::exists(path)) return path;
    return root_ / "stages" / (std::string(name) + ".json");
}

bool ContentLibrary::hasScene(std::string_view name) const {
    return !name.empty() && name.find('/') == std::string_view::npos && fs::exists(scenePath(name));
}

bool ContentLibrary::hasTemplate(std::string_view name) const {
    return !name.empty() && name.find('/') == std::string_view::npos && fs::exists(templatePath(name));
}

bool ContentLibrary::isLoadingTemplate(std::string_view name) const {
    // Must match the key templateFile() builds. The prefix keeps a scene and a template of one
    // name apart.
    const std::string key = "template:" + std::string(name);
    return std::find(loading_.begin(), loading_.end(), key) != loading_.end();
}

const ContentFile& ContentLibrary::scene(std::string_view name) {
    if (!hasScene(name))
        throw ContentError(ContentErrorKind::MissingScene, scenePath(name).string(), "",
                           "no scene named \"" + std::string(name) + "\"");
    return load("scene:" + std::string(name), scenePath(name), name, false);
}

const ContentFile& ContentLibrary::templateFile(std::string_view name) {
    if (!hasTemplate(name))
        throw ContentError(ContentErrorKind::MissingTemplate, (root_ / "templates").string(), "",
                           "missing template \"" + std::string(name) + "\"");
    return load("template:" + std::string(name), templatePath(name), name, true);
}

const ContentFile& ContentLibrary::load(const std::string& key, const fs::path& path, std::string_view name,
                                        bool isTemplate) {
    if (auto it = cache_.find(key); it != cache_.end()) {
        it->second.lastUsedScene = scenes_;
        return *it->second.file;
    }
    if (std::find(loading_.begin(), loading_.end(), key) != loading_.end())
        throw ContentError(ContentErrorKind::PlacesItself, path.string(), "", "template \"" + std::string(name) + "\" places itself");
    loading_.push_back(key);
    struct PopOnExit {
        std::vector<std::string>& stack;
        ~PopOnExit() { stack.pop_back(); }
    } pop{loading_};
    auto file = std::make_unique<ContentFile>(parseContentFile(
        path.string(), std::string(name), isTemplate ? FileKind::Template : FileKind::Scene, *this));
    return *cache_.emplace(key, Cached{std::move(file), scenes_}).first->second.file;
}

std::vector<std::string> ContentLibrary::validateAll() {
    std::vector<std::string> problems;
    auto checkScene = [this](const fs::path& file) { scene(file.stem().string()); };
    auto checkTemplate = [this](const fs::path& file) { templateFile(file.stem().string()); };
    checkContentFiles(root_ / "scenes", checkScene, problems);
    checkContentFiles(root_ / "templates", checkTemplate, problems);
    checkContentFiles(root_ / "stages", checkTemplate, problems);
    checkLabelTables(problems);
    return problems;
}

}  // namespace engine
