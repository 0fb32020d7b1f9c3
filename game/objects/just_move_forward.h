// The sensor of a driving wall, on a trigger volume under the wall. The
// first thing of any kind to enter sets it off: from then on the wall (the
// parent) drives 0.075 along its own z every physics step and never stops,
// while the sensor sinks 0.25 a step along its own y until its world y is
// -1 or less, then rides along.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class JustMoveForward : public engine::Component {
public:
    static void describe(engine::ClassBuilder<JustMoveForward>& d);

    std::int32_t hit = 0;    // 1 once anything has entered the trigger
    std::int32_t check = 0;  // no operation reads it
    engine::ObjectRef Parent;

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onPhysicsStep() override;
};

}  // namespace game
