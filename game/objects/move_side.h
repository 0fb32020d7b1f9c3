// Slides its parent from side to side: 0.05 along the parent's own x axis
// every physics step, first towards -x, turning back where the parent's
// world x reaches -5 and 5. Runs from the scene start for the life of the stage.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class MoveSide : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MoveSide>& d);

    std::int32_t check = 0;  // direction: 0 towards -x, 1 towards +x
    std::int32_t hit = 0;    // no operation reads it
    engine::ObjectRef Parent;

    void onSceneStart() override;
    void onPhysicsStep() override;
};

}  // namespace game
