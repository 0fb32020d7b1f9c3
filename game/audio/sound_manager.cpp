#include "game/audio/sound_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_switch.h"

namespace game {

void SoundManager::describe(engine::ClassBuilder<SoundManager>& d) {
    d.operation("onSoundOff", &SoundManager::onSoundOff)
        .operation("onSoundOn", &SoundManager::onSoundOn);
}

void SoundManager::onSceneStart() {
    engine::SceneObject* on = world().find("SoundOn");
    engine::SceneObject* off = world().find("SoundOff");
    SoundOn = on ? on->ref() : engine::ObjectRef();
    SoundOff = off ? off->ref() : engine::ObjectRef();
    showSwitch(!soundIsOff(world().store()));
}

// The music is paused while the switch still reads on: the sound manager
// ignores every request once it reads off.
void SoundManager::onSoundOff() {
    BGMManager* sound = findBGMManager(world());
    if (!sound) {
        world().log().write("SoundManager: no sound manager \"BGMManager\" to pause");
        return;
    }
    sound->Pause();
    world().store().writeInt(keys::SE, 1);
    showSwitch(false);
}

// The music is resumed only after the switch reads on again. When the app
// started with sound off the main music never began, so it starts afresh.
void SoundManager::onSoundOn() {
    world().store().writeInt(keys::SE, 0);
    if (!showSwitch(true)) return;
    BGMManager* sound = findBGMManager(world());
    if (!sound) {
        world().log().write("SoundManager: no sound manager \"BGMManager\" to resume");
        return;
    }
    if (world().store().readInt(keys::BGMSintyoku) != 0) sound->Restart();
    else sound->Play();
}

// SoundOn is set first, then SoundOff, as in every step of the switch. A
// mark that was not found when the scene started ends the operation there.
bool SoundManager::showSwitch(bool soundOn) {
    return showMark(SoundOn, "SoundOn", soundOn) && showMark(SoundOff, "SoundOff", !soundOn);
}

bool SoundManager::showMark(const engine::ObjectRef& mark, const char* name, bool shown) {
    if (!mark) {
        world().log().write(std::string("SoundManager: no scene object \"") + name + "\"");
        return false;
    }
    mark->setShown(shown);
    return true;
}

}  // namespace game
