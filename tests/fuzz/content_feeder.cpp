#include <fstream>
#include <functional>

#include "engine/content/content_error.h"
#include "game/game_world.h"
#include "tests/fuzz/feeders.h"

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// Frames a scene that loads is stepped for: enough for every creation and
// scene-start step and a few physics steps.
constexpr int kFrames = 5;

void writeFile(const fs::path& path, std::string_view text) {
    std::ofstream(path, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
}

void catchContentErrors(const std::function<void()>& read) {
    try {
        read();
    } catch (const engine::ContentError&) {
        // the reader's own report of broken content: the outcome we want
    }
}

}  // namespace

ContentFeeder::ContentFeeder() {
    const fs::path shipped = PAWDO_CONTENT_DIR;
    for (const char* folder : {"stages", "sounds", "animators"})
        fs::create_directory_symlink(shipped / folder, content_.path() / folder);
    fs::create_directory(content_.path() / "scenes");
    // Templates beside the input's own Fuzz.json, so a fuzzed file can place the shipped ones.
    fs::create_directory(content_.path() / "templates");
    for (const auto& entry : fs::directory_iterator(shipped / "templates"))
        fs::create_symlink(entry.path(), content_.path() / "templates" / entry.path().filename());
}

std::unique_ptr<engine::World> ContentFeeder::freshWorld() {
    fs::remove_all(data_.path() / "save");  // every input starts on an empty save
    fs::create_directory(data_.path() / "save");
    return game::makeGameWorld({content_.path(), data_.path() / "save", 1, engine::Language::English});
}

void ContentFeeder::feed(std::string_view input) {
    writeFile(content_.path() / "scenes/Fuzz.json", input);
    writeFile(content_.path() / "templates/Fuzz.json", input);
    engine::ContentLibrary library(content_.path(), game::gameRegistry());
    bool isScene = false, isTemplate = false;
    catchContentErrors([&] {
        library.scene("Fuzz");
        isScene = true;
    });
    catchContentErrors([&] {
        library.templateFile("Fuzz");
        isTemplate = true;
    });
    if (isScene) {
        catchContentErrors([&] {
            std::unique_ptr<engine::World> world = freshWorld();
            world->loadScene("Fuzz");
            world->runSceneStarts();
            for (int i = 0; i < kFrames; ++i) world->tick(engine::Time::kPhysicsStep);
        });
    }
    if (isTemplate) {
        catchContentErrors([&] {
            std::unique_ptr<engine::World> world = freshWorld();
            world->place("Fuzz", engine::Vec3(0, 0, 0), engine::kIdentityRotation);
            world->runSceneStarts();
            for (int i = 0; i < kFrames; ++i) world->tick(engine::Time::kPhysicsStep);
        });
    }
}

}  // namespace fuzz
