#include "game/audio/se_settings.h"

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_switch.h"

namespace game {

void SESettings::describe(engine::ClassBuilder<SESettings>& d) {
    d.operation("OFF", &SESettings::OFF)
        .operation("ON", &SESettings::ON);
}

// Paused while the switch still reads on, as the sound manager ignores
// every request once it reads off.
void SESettings::OFF() {
    BGMManager* sound = findBGMManager(world());
    if (!sound) {
        world().log().write("SESettings: no sound manager \"BGMManager\" to pause");
        return;
    }
    sound->Pause();
    world().store().writeInt(keys::SE, 1);
}

// After a start with sound off the main music never began, so there is
// nothing to resume and it stays silent until something plays it.
void SESettings::ON() {
    world().store().writeInt(keys::SE, 0);
    BGMManager* sound = findBGMManager(world());
    if (!sound) {
        world().log().write("SESettings: no sound manager \"BGMManager\" to resume");
        return;
    }
    sound->Restart();
}

}  // namespace game
