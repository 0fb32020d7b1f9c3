// A game world with no scene, for the move input's tests: its input devices
// and a tick that updates the actions as the game's tick does.
#pragma once

#include <memory>

#include "engine/input/input.h"
#include "engine/world/world.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace input_testing {

struct InputWorld {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world =
        game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});

    engine::InputSystem& input() { return engine::requireInputSystem(*world); }
    engine::InputDevices& devices() { return input().devices(); }
    void tick() { world->tick(engine::Time::kPhysicsStep); }
};

}  // namespace input_testing
