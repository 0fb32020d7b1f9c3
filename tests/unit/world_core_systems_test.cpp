// The world's core systems: the game world has every one, set by the module
// install functions, and a caller that needs one in a world built without it
// stops with the missing system's name.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/rigid_body.h"
#include "engine/routines/routines.h"
#include "engine/world/world.h"
#include "tests/support/game_world_fixture.h"
#include "tests/support/test_components.h"

namespace {

TEST(WorldCoreSystems, TheGameWorldHasEveryOne) {
    testing_support::GameWorldFixture app;
    const engine::CoreSystems& core = app.start("Home").coreSystems();
    EXPECT_NE(core.physics, nullptr);
    EXPECT_NE(core.navigation, nullptr);
    EXPECT_NE(core.input, nullptr);
    EXPECT_NE(core.audio, nullptr);
    EXPECT_NE(core.animation, nullptr);
    EXPECT_NE(core.routines, nullptr);
}

struct MissingCase {
    const char* system;
    std::function<void(engine::World&)> use;
};

TEST(WorldCoreSystemsDeathTest, ACallerOfAMissingSystemStopsNamingIt) {
    const MissingCase cases[] = {
        {"input", [](engine::World& w) { engine::requireInputSystem(w); }},
        {"physics", [](engine::World& w) { w.createObject("Ball").addComponent<engine::RigidBody>().addImpulse({0, 1, 0}); }},
        {"routines", [](engine::World& w) { engine::RoutineRunner::of(w); }},
        {"navigation", [](engine::World& w) { w.createObject("Prey").addComponent<engine::NavAgent>(); }},
        {"animation",
         [](engine::World& w) { w.createObject("Panel").addComponent<engine::Animator>("panel").SetBool("IsOpen", true); }},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.system);
        testing_support::TestWorld bare;
        EXPECT_DEATH(c.use(*bare), std::string("no ") + c.system + " system");
    }
}

}  // namespace
