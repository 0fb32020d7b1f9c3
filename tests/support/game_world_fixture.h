// A game world on the shipped content and an empty data directory, the way
// pawdo-sim builds one.
#pragma once

#include <memory>

#include "engine/world/world.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace testing_support {

struct GameWorldFixture {
    TempDir dataDir;
    std::unique_ptr<engine::World> world;

    // Builds (or rebuilds, as a restart of the app) the world and loads `scene`.
    engine::World& start(std::string_view scene) {
        world.reset();
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
        world->loadScene(scene);
        world->runSceneStarts();
        return *world;
    }

    void steps(int count) {
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }
};

}  // namespace testing_support
