// The game's procedural models, registered with the renderer's model
// registry when the game world is made: the wolf (its poses and the nine
// wolves' coats), the hunting prey, the coin, the fire and the tower. Meshes in content name
// them. A new model is one file here that defines its register function,
// declared and called below.
#pragma once

#include <string_view>

#include "engine/render/models.h"

namespace game {

inline constexpr std::string_view kWolfModel = "wolf";
inline constexpr std::string_view kCoinModel = "coin";
inline constexpr std::string_view kFireModel = "fire";
inline constexpr std::string_view kTowerModel = "tower";
// The prey of the hunting stages: the wolf in one of its own coats (look 0
// to preyCoatCount() - 1), with a caught pose for the clip below.
inline constexpr std::string_view kPreyModel = "prey";
inline constexpr std::string_view kPreyCaughtClip = "C_Caught";
int preyCoatCount();

void registerWolfModel(engine::ModelRegistry& registry);
void registerCoinModel(engine::ModelRegistry& registry);
void registerFireModel(engine::ModelRegistry& registry);
void registerTowerModel(engine::ModelRegistry& registry);
void registerPreyModel(engine::ModelRegistry& registry);

// Every model of the game.
void registerLooks(engine::ModelRegistry& registry);

}  // namespace game
