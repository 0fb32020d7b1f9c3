// The animator controllers of a content folder (animators/NAME.json), each
// parsed on first use and kept for the life of the world, so every animator
// naming it shares one read-only copy.
#pragma once

#define PAWDO_INTERNAL_OF animation
#include "engine/internal_only.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/internal/controller.h"

namespace engine {

class ControllerLibrary {
public:
    explicit ControllerLibrary(std::filesystem::path contentRoot) : root_(std::move(contentRoot)) {}

    // Throws ContentError when the name is not a controller or its file is broken.
    const Controller& get(std::string_view name);

    std::filesystem::path pathOf(std::string_view name) const;

private:
    std::filesystem::path root_;
    std::map<std::string, std::unique_ptr<const Controller>, std::less<>> cache_;
};

}  // namespace engine
