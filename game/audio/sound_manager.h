// The sound switch with its display: the scene objects "SoundOn" (shown
// while sound is on) and "SoundOff" (shown while it is off), and the two
// button operations that switch sound off and on.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class SoundManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SoundManager>& d);

    engine::ObjectRef SoundOn;   // found when the scene starts
    engine::ObjectRef SoundOff;

    void onSceneStart() override;

    void onSoundOff();
    void onSoundOn();

private:
    bool showSwitch(bool soundOn);
    bool showMark(const engine::ObjectRef& mark, const char* name, bool shown);
};

}  // namespace game
