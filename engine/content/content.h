// Content: the scenes and templates of a content folder, the registry of the
// classes they may name (component_registry.h), the values fields take
// (field_value.h) and the error a broken file raises (content_error.h).
//
// The library finds, parses, checks and caches the content files: scenes
// under scenes/, templates under templates/ and stages/. Every problem is a
// ContentError naming the file and the JSON path.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/component_registry.h"
#include "engine/content/scene_labels.h"

namespace engine {

struct ContentFile;  // a parsed file, the library's own

class ContentLibrary {
public:
    ContentLibrary(std::filesystem::path root, const ComponentRegistry& registry);
    ~ContentLibrary();
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    const std::filesystem::path& root() const { return root_; }
    const ComponentRegistry& registry() const { return *registry_; }

    const ContentFile& scene(std::string_view name);
    const ContentFile& templateFile(std::string_view name);
    bool hasScene(std::string_view name) const;
    bool hasTemplate(std::string_view name) const;
    // True while the template is being parsed: placing it then would place it inside itself.
    bool isLoadingTemplate(std::string_view name) const;

    // The scene labels of a language ("en", "ja"): text/<language>.json,
    // read once; none when the folder has no such table.
    const LabelTable& labels(std::string_view language);

    // Parses every scene and template file and checks the label tables;
    // returns one message per broken file or label.
    std::vector<std::string> validateAll();

    // Drops parsed files nothing needs any more (all of them; they are parsed again on use).
    void releaseUnused();
    // Called as each scene starts to load: drops the parsed files nothing
    // asked for since the scene before started, so the cache holds what the
    // last scene used (a retry finds it all parsed) and never every stage
    // ever played.
    void startScene();

private:
    void checkLabelTables(std::vector<std::string>& problems);
    std::filesystem::path scenePath(std::string_view name) const;
    std::filesystem::path templatePath(std::string_view name) const;
    const ContentFile& load(const std::string& key, const std::filesystem::path& path, std::string_view name,
                            bool isTemplate);

    std::filesystem::path root_;
    const ComponentRegistry* registry_;
    struct Cached {
        std::unique_ptr<ContentFile> file;
        unsigned lastUsedScene = 0;  // the scene count when it was last asked for
    };
    std::map<std::string, Cached, std::less<>> cache_;
    unsigned scenes_ = 0;  // scenes started
    std::vector<std::string> loading_;  // templates being parsed, to catch a template that places itself
    std::map<std::string, LabelTable, std::less<>> labels_;
};

}  // namespace engine
