// The second pair of sound switches, without a display of its own. Unlike
// SoundManager's, its "on" only ever resumes the main music.
#pragma once

#include "engine/scene/component.h"

namespace game {

class SESettings : public engine::Component {
public:
    void OFF();
    void ON();
};

}  // namespace game
