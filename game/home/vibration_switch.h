// The vibration switch of the settings panel, beside the sound switch: the
// scene objects "VibeOn" (shown while vibration is on) and "VibeOff" (shown
// while it is off), and the two button operations that switch it. The
// choice is the save key "VIB", kept across restarts.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class VibrationSwitch : public engine::Component {
public:
    static void describe(engine::ClassBuilder<VibrationSwitch>& d);

    engine::ObjectRef VibeOn;  // found when the scene starts
    engine::ObjectRef VibeOff;

    void onSceneStart() override;

    void onVibrationOff();
    // Switching on gives one short buzz, so the player feels what was chosen.
    void onVibrationOn();

private:
    void showSwitch(bool vibrationOn);
    void showMark(const engine::ObjectRef& mark, const char* name, bool shown);
};

}  // namespace game
