#include "game/looks/register_looks.h"

namespace game {

void registerLooks(engine::ModelRegistry& registry) {
    registerWolfModel(registry);
    registerDecorationModels(registry);
    registerPreyModel(registry);
    registerCoinModel(registry);
    registerFireModel(registry);
    registerTowerModel(registry);
    // Outlined and rim-lit so they read against the stage; fire glows by itself.
    registry.setRole(kWolfModel, engine::MeshRole::Character);
    registry.setRole(kDressedWolfModel, engine::MeshRole::Character);
    registry.setRole(kPreyModel, engine::MeshRole::Character);
    registry.setRole(kCoinModel, engine::MeshRole::Prop);
    registry.setRole(kTowerModel, engine::MeshRole::Prop);
}

}  // namespace game
