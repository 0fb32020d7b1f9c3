#include "game/home/play.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"

namespace game {

void Play::describe(engine::ClassBuilder<Play>& d) {
    d.operation("OnClickStart", &Play::OnClickStart);
}

namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

// "PorM" is 0 before the fade begins, so a mission replay left earlier
// never carries over into PLAY.
void Play::OnClickStart() {
    world().store().writeInt(keys::PorM, 0);
    if (BGMManager* sound = findBGMManager(world())) {
        sound->Pause();
        sound->PlayMission();
    } else {
        world().log().write("Play: no sound manager \"BGMManager\" for the stage-start sound");
    }
    world().fadeToScene(std::string(scenes::SampleScene), kFadeSeconds);
}

}  // namespace game
