/*
 * Both sounds go through one helper that looks up the manager and calls the operation it was given
 * as a member pointer, or logs the request when there is no manager.
 */
#include "game/objects/object_sounds.h"

#include <string>

#include "game/audio/bgm_manager.h"

namespace game {

namespace {

// A further sound needs only a wrapper that names a BGMManager operation without arguments or
// result, and the word for the log line.
void play(engine::World& world, void (BGMManager::*operation)(), std::string_view className, std::string_view sound) {
    BGMManager* manager = findBGMManager(world);
    if (!manager) {
        world.log().write(std::string(className) + ": no sound manager \"BGMManager\" for the " + std::string(sound) +
                          " sound");
        return;
    }
    (manager->*operation)();
}

}  // namespace

void playSwitchSound(engine::World& world, std::string_view className) {
    play(world, &BGMManager::Switch, className, "switch");
}

void playHitWallSound(engine::World& world, std::string_view className) {
    play(world, &BGMManager::HitWall, className, "hit-wall");
}

}  // namespace game
