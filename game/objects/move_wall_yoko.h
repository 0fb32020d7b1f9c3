// A wall that slides itself from side to side: 0.05 along its own x axis
// every physics step, first towards -x, turning back where its world x
// reaches -3.35 and 3.35. Runs from the scene start for the life of the stage.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class MoveWallYoko : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MoveWallYoko>& d);

    std::int32_t check = 0;  // direction: 0 towards -x, 1 towards +x
    std::int32_t hit = 0;    // no operation reads it
    std::int32_t dir = 0;    // no operation reads it

    void onSceneStart() override;
    void onPhysicsStep() override;
};

}  // namespace game
