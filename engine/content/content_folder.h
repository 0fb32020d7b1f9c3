// Checking every content file of one folder (scenes/, animators/, ...): each
// .json file in name order, so a report reads the same on every machine.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// Runs `check` on every .json file of `folder` and adds the message of each
// ContentError it throws to `problems`, one per broken file. A missing
// folder has no files.
void checkContentFiles(const std::filesystem::path& folder,
                       const std::function<void(const std::filesystem::path&)>& check,
                       std::vector<std::string>& problems);

}  // namespace engine
