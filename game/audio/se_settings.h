// The second pair of sound switches, without a display of its own. Unlike
// SoundManager's, its "on" only ever resumes the main music.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class SESettings : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SESettings>& d);

    void OFF();
    void ON();
};

}  // namespace game
