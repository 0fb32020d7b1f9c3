// The home button of the scenes that play the stage music (the stage screen
// and hunting): hands the music back, stage music paused and the main music
// resumed, and fades home.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class HomeManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HomeManager>& d);

    void OnClickHome();
};

}  // namespace game
