// A game world for the stage screen's tests, on a content directory of its
// own: the shipped templates, sounds, animators and home screen, the
// fixture scene "StageScreen", and the small fixture stage templates S0, S1,
// S2, S9, S10, S19 and S20 (or no stage templates at all). The stage screen
// is entered from the home screen, as in the game, so the sound manager is
// the one kept alive from there. Keys are written before it starts, as an
// earlier screen would have left them.
#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace stage_screen_test {

enum class Stages { Fixtures, None };

struct StageScreenWorld {
    testing_support::TempDir content;
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit StageScreenWorld(engine::Language language = engine::Language::English, Stages stages = Stages::Fixtures) {
        namespace fs = std::filesystem;
        const fs::path shipped = PAWDO_CONTENT_DIR;
        const fs::path fixtures = fs::path(PAWDO_TEST_FIXTURES) / "content";
        for (const char* folder : {"templates", "sounds", "animators"})
            fs::create_directory_symlink(shipped / folder, content.path() / folder);
        fs::create_directory(content.path() / "scenes");
        fs::create_symlink(shipped / "scenes" / "Home.json", content.path() / "scenes" / "Home.json");
        fs::create_symlink(fixtures / "scenes" / "StageScreen.json", content.path() / "scenes" / "StageScreen.json");
        if (stages == Stages::Fixtures)
            fs::create_directory_symlink(fixtures / "stages" / "stage_screen", content.path() / "stages");
        else
            fs::create_directory(content.path() / "stages");
        world = game::makeGameWorld({content.path(), dataDir.path(), 1, language});
    }

    engine::World& start() {
        comeFromHome();
        return enterStage();
    }
    // The home screen starts (the first-run lines it logs are dropped).
    void comeFromHome() {
        world->loadScene("Home");
        world->runSceneStarts();
        frames(1);
        world->log().clear();
    }
    engine::World& enterStage() {
        world->loadScene("StageScreen");
        world->runSceneStarts();
        return *world;
    }
    void writeKey(std::string_view key, int value) { world->store().writeInt(key, value); }
    void frames(int count) {
        for (int i = 0; i < count; ++i) world->tick(engine::Time::kPhysicsStep);
    }
};

}  // namespace stage_screen_test
