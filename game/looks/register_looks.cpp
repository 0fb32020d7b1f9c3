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
    registry.setRole(kWolfModel, engine::ModelRole::Character);
    registry.setRole(kDressedWolfModel, engine::ModelRole::Character);
    registry.setRole(kPreyModel, engine::ModelRole::Character);
    registry.setRole(kCoinModel, engine::ModelRole::Prop);
    registry.setRole(kTowerModel, engine::ModelRole::Prop);
}

}  // namespace game
