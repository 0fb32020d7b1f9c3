#include "engine/content/content_folder.h"

#include <algorithm>

#include "engine/content/content_error.h"

namespace engine {

namespace fs = std::filesystem;

void checkContentFiles(const fs::path& folder, const std::function<void(const fs::path&)>& check,
                       std::vector<std::string>& problems) {
    if (!fs::is_directory(folder)) return;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        // One broken file does not stop the rest. Exceptions other than ContentError pass on to
        // the caller.
        try {
            check(file);
        } catch (const ContentError& e) {
            problems.push_back(e.what());
        }
    }
}

}  // namespace engine
