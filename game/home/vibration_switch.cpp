#include "game/home/vibration_switch.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/feedback/vibrations.h"

namespace game {

void VibrationSwitch::describe(engine::ClassBuilder<VibrationSwitch>& d) {
    d.operation("onVibrationOff", &VibrationSwitch::onVibrationOff)
        .operation("onVibrationOn", &VibrationSwitch::onVibrationOn);
}

void VibrationSwitch::onSceneStart() {
    engine::SceneObject* on = world().findIncludingHidden("VibeOn");
    engine::SceneObject* off = world().findIncludingHidden("VibeOff");
    VibeOn = on ? on->ref() : engine::ObjectRef();
    VibeOff = off ? off->ref() : engine::ObjectRef();
    showSwitch(!vibrationIsOff(world().store()));
}

void VibrationSwitch::onVibrationOff() {
    world().store().writeInt(keys::VIB, 1);
    showSwitch(false);
}

void VibrationSwitch::onVibrationOn() {
    world().store().writeInt(keys::VIB, 0);
    showSwitch(true);
    vibrate(world(), Buzz::SwitchedOn);
}

void VibrationSwitch::showSwitch(bool vibrationOn) {
    showMark(VibeOn, "VibeOn", vibrationOn);
    showMark(VibeOff, "VibeOff", !vibrationOn);
}

void VibrationSwitch::showMark(const engine::ObjectRef& mark, const char* name, bool shown) {
    if (mark) mark->setShown(shown);
    else world().log().write(std::string("VibrationSwitch: no scene object \"") + name + "\"");
}

}  // namespace game
