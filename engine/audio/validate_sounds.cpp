#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/internal/clip_library.h"
#include "engine/content/content.h"
#include "engine/content/content_error.h"
#include "engine/content/object_def.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// A missing folder gives an empty list. Names are sorted because directory order is unspecified.
std::vector<std::string> fileNames(const fs::path& folder) {
    std::vector<std::string> names;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Recurses through the children. An object that carries its own file is reported under it,
// otherwise under `file`.
void checkClips(const ObjectDef& object, const ClipLibrary& clips, const std::string& file,
                std::vector<std::string>& problems) {
    for (const ComponentDef& component : object.components) {
        if (!component.cls || component.cls->name != "AudioSource") continue;
        for (const FieldDef& field : component.fields) {
            const auto* name = std::get_if<std::string>(&field.value);
            // An empty clip name is accepted as no clip chosen.
            if (!field.field || field.field->name != "clip" || !name || name->empty()) continue;
            if (!fs::exists(clips.fileOf(*name)))
                problems.push_back(ContentError(object.file.empty() ? file : object.file, field.place,
                                                "no sound definition named \"" + *name + "\"")
                                       .what());
        }
    }
    for (const ObjectDef& child : object.children) checkClips(child, clips, file, problems);
}

}  // namespace

std::vector<std::string> validateSounds(const fs::path& contentDir, const ComponentRegistry& registry) {
    const ClipLibrary clips(contentDir / "sounds");
    std::vector<std::string> problems = clips.validateAll();
    ContentLibrary library(contentDir, registry);
    auto check = [&](const ContentFile& file) {
        for (const ObjectDef& root : file.roots) checkClips(root, clips, file.path, problems);
    };
    // Files that do not parse are the content library's report, not this one's.
    for (const std::string& name : fileNames(contentDir / "scenes")) {
        try { check(library.scene(name)); } catch (const ContentError&) {}
    }
    // Both folders are loaded through templateFile, which takes the bare name without the folder.
    for (const char* folder : {"templates", "stages"}) {
        for (const std::string& name : fileNames(contentDir / folder)) {
            try { check(library.templateFile(name)); } catch (const ContentError&) {}
        }
    }
    std::sort(problems.begin(), problems.end());
    // unique drops only neighbouring repeats, so the sort has to come first.
    problems.erase(std::unique(problems.begin(), problems.end()), problems.end());
    return problems;
}

}  // namespace engine
