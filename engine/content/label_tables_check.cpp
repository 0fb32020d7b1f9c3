// The label tables' checks for validateAll: each table reads, every table
// labels the same texts, and each label names a scene and a text in it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/object_def.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct DefAt {
    const ObjectDef* def;
    const DefAt* parent;
};

bool hasText(const ObjectDef& def) {
    return std::any_of(def.components.begin(), def.components.end(),
                       [](const ComponentDef& c) { return c.cls && c.cls->name == "UiText"; });
}

// How many texts of the tree the key names.
int textsNamed(std::string_view key, const ObjectDef& def, const DefAt* parent) {
    const DefAt here{&def, parent};
    int found = 0;
    if (hasText(def) &&
        labelKeyNames(key, &here, [](const DefAt& d) -> std::string_view { return d.def->name; },
                      [](const DefAt& d) { return d.parent; }))
        ++found;
    for (const ObjectDef& child : def.children) found += textsNamed(key, child, &here);
    return found;
}

std::vector<std::string> keysOf(const LabelTable& table) {
    std::vector<std::string> keys;
    for (const auto& [scene, labels] : table.scenes())
        for (const auto& [key, label] : labels) keys.push_back(scene + ": " + key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

std::vector<fs::path> tableFiles(const fs::path& folder) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

void ContentLibrary::checkLabelTables(std::vector<std::string>& problems) {
    std::vector<std::pair<fs::path, std::vector<std::string>>> read;
    for (const fs::path& file : tableFiles(root_ / "text")) {
        try {
            const LabelTable& table = labels(file.stem().string());
            for (const auto& [scene, labels] : table.scenes()) {
                if (!hasScene(scene)) {
                    problems.push_back(file.string() + ": /scenes/" + scene + ": no scene named \"" + scene + "\"");
                    continue;
                }
                const ContentFile& parsed = this->scene(scene);
                for (const auto& [key, label] : labels) {
                    int found = 0;
                    for (const ObjectDef& root : parsed.roots) found += textsNamed(key, root, nullptr);
                    if (found == 0)
                        problems.push_back(file.string() + ": /scenes/" + scene + "/" + key + ": no UI text named \"" +
                                           key + "\" in scene \"" + scene + "\"");
                }
            }
            read.emplace_back(file, keysOf(table));
        } catch (const ContentError& e) {
            problems.push_back(e.what());
        }
    }
    // Every table against the first: a label one of them lacks is named with the table that lacks it.
    for (std::size_t i = 1; i < read.size(); ++i) {
        const auto& [first, firstKeys] = read[0];
        const auto& [other, otherKeys] = read[i];
        for (const std::string& key : firstKeys)
            if (!std::binary_search(otherKeys.begin(), otherKeys.end(), key))
                problems.push_back(other.string() + ": no label for \"" + key + "\" (" + first.filename().string() + " has one)");
        for (const std::string& key : otherKeys)
            if (!std::binary_search(firstKeys.begin(), firstKeys.end(), key))
                problems.push_back(first.string() + ": no label for \"" + key + "\" (" + other.filename().string() + " has one)");
    }
}

const LabelTable& ContentLibrary::labels(std::string_view language) {
    if (auto it = labels_.find(language); it != labels_.end()) return it->second;
    LabelTable table = LabelTable::read(root_ / "text" / (std::string(language) + ".json"));
    return labels_.emplace(std::string(language), std::move(table)).first->second;
}

}  // namespace engine
