// Content check for sound: every definition in content/sounds reads
// cleanly, and every audio source in a scene or template names one that
// exists. One message per problem, with the file and the JSON path.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/component_registry.h"

namespace engine {

std::vector<std::string> validateSounds(const std::filesystem::path& contentDir, const ComponentRegistry& registry);

}  // namespace engine
