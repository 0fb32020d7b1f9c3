// The game's procedural models, registered with the renderer's model
// registry when the game world is made: the wolf (its poses and the nine
// wolves' designs), the wolves' decorations (decorations.h), the hunting
// prey, the coin, the fire and the tower. Meshes in content name them. A new model is one file here that defines its register function,
// declared and called below.
#pragma once

#include <string_view>

#include "engine/render/models.h"

namespace game {

// The wolf in the look of its mesh (0 to 8, the wolf's number), bare: the
// wolf screen places the decorations as objects of their own.
inline constexpr std::string_view kWolfModel = "wolf";
// The same wolf wearing its decorations: the wolf of stages, hunts and home.
inline constexpr std::string_view kDressedWolfModel = "dressed-wolf";
inline constexpr std::string_view kCoinModel = "coin";
inline constexpr std::string_view kFireModel = "fire";
inline constexpr std::string_view kTowerModel = "tower";
// The prey of the hunting stages: the wolf in one of its own coats (look 0
// to preyCoatCount() - 1), with a caught pose for the clip below.
inline constexpr std::string_view kPreyModel = "prey";
inline constexpr std::string_view kPreyCaughtClip = "C_Caught";
int preyCoatCount();

void registerWolfModel(engine::ModelRegistry& registry);
void registerDecorationModels(engine::ModelRegistry& registry);
void registerCoinModel(engine::ModelRegistry& registry);
void registerFireModel(engine::ModelRegistry& registry);
void registerTowerModel(engine::ModelRegistry& registry);
void registerPreyModel(engine::ModelRegistry& registry);

// Every model of the game.
void registerLooks(engine::ModelRegistry& registry);

}  // namespace game
