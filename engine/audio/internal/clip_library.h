// The clips of one world by name, read from `<content>/sounds/<name>.json`
// on first use and kept, so each clip is read (and at most synthesized)
// once however many sources play it.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/internal/clip.h"
#include "engine/device/debug_log.h"

namespace engine {

class ClipLibrary {
public:
    explicit ClipLibrary(std::filesystem::path soundsDir) : dir_(std::move(soundsDir)) {}

    // The clip, or nullptr when its definition is missing or broken; the
    // problem is written to `log` once, the first time the name is asked for.
    std::shared_ptr<const Clip> clip(std::string_view name, DebugLog& log);
    // Every definition in the folder, for content checks: one message per broken file.
    std::vector<std::string> validateAll() const;
    std::filesystem::path fileOf(std::string_view name) const;

private:
    std::filesystem::path dir_;
    std::map<std::string, std::shared_ptr<const Clip>, std::less<>> clips_;  // nullptr: known broken
};

}  // namespace engine
