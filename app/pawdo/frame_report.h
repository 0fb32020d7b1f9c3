// A JSON account of the last drawn frame, written beside a screenshot so a
// check can look for each thing where it should be: pixels where the sky
// shows (with the colour the sky gradient gives there), pixels of ground
// near each wolf, each model's and each plain shape's box on screen, and
// each text's box and ink.
#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace engine {
class GlRenderer;
class World;
}  // namespace engine

namespace desktop {

nlohmann::ordered_json frameReport(const engine::GlRenderer& renderer, engine::World& world);
void writeFrameReport(const std::filesystem::path& file, const nlohmann::ordered_json& report);

}  // namespace desktop
