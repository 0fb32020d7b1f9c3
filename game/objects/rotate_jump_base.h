// The switch of the turning jump bases, on a trigger volume. Anything that
// enters sets it off and plays the switch sound; from then on every base
// in `JumpBase` turns 1.35 degrees a step about its own y axis until the
// first of them has turned a quarter turn (its world rotation's y component
// reaches 0.7025), which stops them all for good. When its scene starts it
// collects every base tagged "RotateJump" in the scene, so each switch of a
// stage turns all of them.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class RotateJumpBase : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RotateJumpBase>& d);

    std::int32_t check = 0;  // 0 while the bases turn, 1 once they have stopped
    std::int32_t hit = 0;    // 1 once anything has entered the trigger
    engine::ObjectRef Parent;  // no operation reads it
    // Bases placed here where the scene is built are kept, and turned too.
    std::vector<engine::ObjectRef> JumpBase;

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onPhysicsStep() override;

private:
    void turnBase(engine::SceneObject& base);
};

}  // namespace game
