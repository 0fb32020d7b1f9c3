#include "engine/audio/internal/clip_library.h"

#include <algorithm>

#include "engine/content/content_error.h"

namespace engine {

namespace fs = std::filesystem;

fs::path ClipLibrary::fileOf(std::string_view name) const { return dir_ / (std::string(name) + ".json"); }

std::shared_ptr<const Clip> ClipLibrary::clip(std::string_view name, DebugLog& log) {
    if (auto it = clips_.find(name); it != clips_.end()) return it->second;
    std::shared_ptr<const Clip> made;
    try {
        // A name is a file name, never a path: content cannot reach outside the folder.
        if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.front() == '.')
            throw ContentError(ContentErrorKind::BadName, dir_.string(), "", "\"" + std::string(name) + "\" is not a sound name");
        made = std::make_shared<const Clip>(readSoundDefinition(fileOf(name), std::string(name)));
    } catch (const ContentError& e) {
        log.write(e.what());
    }
    return clips_.emplace(std::string(name), made).first->second;
}

std::vector<std::string> ClipLibrary::validateAll() const {
    std::vector<fs::path> files;
    if (fs::is_directory(dir_))
        for (const auto& entry : fs::directory_iterator(dir_))
            if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified; sorting keeps the messages in the same order from run to
    // run.
    std::sort(files.begin(), files.end());
    std::vector<std::string> problems;
    for (const fs::path& file : files) {
        try {
            // Only the exception matters here, so the definition is dropped. The file jump.json is
            // checked under the name "jump".
            readSoundDefinition(file, file.stem().string());
        } catch (const ContentError& e) {
            problems.push_back(e.what());
        }
    }
    return problems;
}

}  // namespace engine
