// A jump base that shuttles along its own z: 0.05 a physics step, first
// towards -z, turning where its position within the parent reaches -5 and
// where it passes 5, from the scene start for the life of the stage.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

class ForwardJumpBase : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ForwardJumpBase>& d);

    std::int32_t check = 0;  // direction: 0 towards -z, 1 towards +z

    void onSceneStart() override;
    void onPhysicsStep() override;
};

}  // namespace game
