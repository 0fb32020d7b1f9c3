#include "game/home/home_controller.h"

#include <string>

#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_names.h"
#include "game/services/analytics_events.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

void HomeController::OnClickStage() {
    events::log(world(), events::Missions);
    if (BGMManager* sound = findBGMManager(world())) sound->OpenSomething();
    else world().log().write("HomeController: no sound manager \"BGMManager\" for the open sound");
    world().fadeToScene(std::string(scenes::Missions), kFadeSeconds);
}

}  // namespace game
