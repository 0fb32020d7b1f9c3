// A bare world with the animation module on a content folder of its own,
// into which a test writes the controllers it needs.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/world/world.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_components.h"

namespace animation_testing {

struct AnimationWorld {
    testing_support::TempDir content;
    testing_support::TempDir data;
    std::unique_ptr<engine::World> world;

    AnimationWorld() {
        std::filesystem::create_directories(content.path() / "animators");
        std::filesystem::create_directories(content.path() / "scenes");
        engine::WorldSetup setup;
        setup.contentDir = content.path();
        setup.dataDir = data.path();
        setup.registry = &testing_support::testRegistry();
        world = std::make_unique<engine::World>(std::move(setup));
        engine::installAnimation(*world);
    }

    void writeController(const std::string& name, const std::string& json) const {
        std::ofstream(content.path() / "animators" / (name + ".json")) << json;
    }
    void writeScene(const std::string& name, const std::string& json) const {
        std::ofstream(content.path() / "scenes" / (name + ".json")) << json;
    }

    engine::Animator& animator(const std::string& controller, const std::string& objectName = "A") {
        return world->createObject(objectName).addComponent<engine::Animator>(controller);
    }

    // Ticks of `seconds` each (one physics step per 0.02 s).
    void run(int ticks, float seconds = 0.02f) {
        for (int i = 0; i < ticks; ++i) world->tick(seconds);
    }
};

}  // namespace animation_testing
