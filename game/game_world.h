// Wiring of the game on the engine: the registry of every component class
// and a world with the game's systems, the same for the desktop build,
// pawdo-sim, tests and benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace game {

// Every class a content file may name: the engine's parts and the game's components.
const engine::ComponentRegistry& gameRegistry();

struct GameWorldOptions {
    std::filesystem::path contentDir;
    std::filesystem::path dataDir;
    std::uint32_t randomSeed = 1;
    engine::Language language = engine::Language::English;
};

// This build's version, which the world's analytics lines carry (a
// program tells the rest with engine::setAnalyticsApp) (the project's, "1.0.0").
std::string_view appVersion();

std::unique_ptr<engine::World> makeGameWorld(const GameWorldOptions& options);

}  // namespace game
