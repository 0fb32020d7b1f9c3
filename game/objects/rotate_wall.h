// Turns its parent 1.35 degrees about the parent's own y axis every
// physics step, from the scene start for the life of the stage.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class RotateWall : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RotateWall>& d);

    engine::ObjectRef Parent;
    std::int32_t check = 0;  // no operation reads it
    std::int32_t hit = 0;    // no operation reads it

    void onSceneStart() override;
    void onPhysicsStep() override;
};

}  // namespace game
