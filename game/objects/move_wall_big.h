// The switch of a sinking wall, on a trigger volume under the wall. When a
// collider tagged "Player" enters, the wall (the parent, and the switch with
// it) sinks 0.025 along its own y every physics step and stops for good once
// its world y reaches -10. Every such entry plays the switch sound, also
// after the wall has stopped.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class MoveWallBig : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MoveWallBig>& d);

    std::int32_t check = 0;  // 0 while moving, 1 once stopped for good
    std::int32_t hit = 0;    // 1 once a collider tagged "Player" has entered
    engine::ObjectRef Parent;

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onPhysicsStep() override;
};

}  // namespace game
