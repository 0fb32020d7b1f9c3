#include "game/looks/register_looks.h"

namespace game {

void registerLooks(engine::ModelRegistry& registry) {
    registerWolfModel(registry);
    registerDecorationModels(registry);
    registerPreyModel(registry);
    registerCoinModel(registry);
    registerFireModel(registry);
    registerTowerModel(registry);
}

}  // namespace game
