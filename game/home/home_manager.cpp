#include "game/home/home_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_names.h"

namespace game {

void HomeManager::describe(engine::ClassBuilder<HomeManager>& d) {
    d.operation("OnClickHome", &HomeManager::OnClickHome);
}

namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

void HomeManager::OnClickHome() {
    if (BGMManager* sound = findBGMManager(world())) {
        sound->PauseBGM1();
        sound->Restart();
    } else {
        world().log().write("HomeManager: no sound manager \"BGMManager\" to hand the music back");
    }
    world().fadeToScene(std::string(scenes::Home), kFadeSeconds);
}

}  // namespace game
