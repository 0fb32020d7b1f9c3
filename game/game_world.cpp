#include "game/game_world.h"

#include "engine/engine_classes.h"
#include "game/core/register_core.h"

namespace game {

namespace {

engine::ComponentRegistry buildRegistry() {
    engine::ComponentRegistry registry;
    engine::registerEngineClasses(registry);
    registerCoreClasses(registry);
    return registry;
}

}  // namespace

const engine::ComponentRegistry& gameRegistry() {
    static const engine::ComponentRegistry registry = buildRegistry();
    return registry;
}

std::unique_ptr<engine::World> makeGameWorld(const GameWorldOptions& options) {
    engine::WorldSetup setup;
    setup.contentDir = options.contentDir;
    setup.dataDir = options.dataDir;
    setup.registry = &gameRegistry();
    setup.randomSeed = options.randomSeed;
    return std::make_unique<engine::World>(std::move(setup));
}

}  // namespace game
