#include "game/home/menu_links.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_names.h"

namespace game {

void MenuLinks::describe(engine::ClassBuilder<MenuLinks>& d) {
    d.operation("OnClickPractice", &MenuLinks::OnClickPractice)
        .operation("OnClickBall", &MenuLinks::OnClickBall);
}

namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

void MenuLinks::OnClickPractice() { fadeTo(scenes::Practice); }

void MenuLinks::OnClickBall() { fadeTo(scenes::Ball); }

void MenuLinks::fadeTo(std::string_view scene) {
    if (BGMManager* sound = findBGMManager(world())) sound->OpenSomething();
    else world().log().write("MenuLinks: no sound manager \"BGMManager\" for the open sound");
    world().fadeToScene(std::string(scene), kFadeSeconds);
}

}  // namespace game
