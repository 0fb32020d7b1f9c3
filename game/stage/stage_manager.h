// The stage loader of the stage screen: when the scene starts it reads the
// play mode and the stage number from the save store, starts the stage
// music, places the stage template at the origin, sets the sky and the fog
// by the stage number and puts the game back to normal speed. It must start
// before the player controller, which collects the placed stage's towers.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class StageManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StageManager>& d);

    // Runs before every other scene start of the stage screen.
    static constexpr int kStartOrder = -100;

    std::int32_t now = 0;  // the stage being played
    std::int32_t pm = 0;   // play mode: 0 normal run, 1 mission replay
    // The placed copy of the stage template.
    engine::ObjectRef Stage;
    // The skies by band of stage numbers, named where the scene is built.
    std::string sky1;
    std::string sky2;
    std::string sky3;

    void onSceneStart() override;

private:
    void startStageMusic();
    void readStageNumber();
    void placeStage();
    void setSkyAndFog();
};

}  // namespace game
