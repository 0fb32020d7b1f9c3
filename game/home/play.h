// The PLAY button of the home screen: starts a normal run of the stage the
// player has reached. The main music pauses and the stage-start sound plays
// during the fade; the stage screen starts the stage music itself.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class Play : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Play>& d);

    void OnClickStart();
};

}  // namespace game
