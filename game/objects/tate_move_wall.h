// A wall that goes up and down by itself: 0.045 along its own y axis every
// physics step, first downwards, turning up where its world y reaches -4.35
// and down again at 1.5. Runs from the scene start for the life of the stage.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class TateMoveWall : public engine::Component {
public:
    static void describe(engine::ClassBuilder<TateMoveWall>& d);

    std::int32_t check = 0;  // direction: 0 down, 1 up
    std::int32_t hit = 0;    // no operation reads it
    engine::ObjectRef Parent;  // no operation reads it

    void onSceneStart() override;
    void onPhysicsStep() override;
};

}  // namespace game
