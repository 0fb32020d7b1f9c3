// The switch of a rising wall, on a trigger volume under the wall. When a
// collider tagged "Player" enters, the wall (the parent) rises 0.015 along
// its own y every physics step while the switch moves itself down by as
// much, so it stays where it was in the world. The wall stops for good once
// its world y reaches 1. Every such entry plays the switch sound, also
// after the wall has stopped.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class MoveWall : public engine::Component {
public:
    static void describe(engine::ClassBuilder<MoveWall>& d);

    std::int32_t check = 0;  // 0 while moving, 1 once stopped for good
    std::int32_t hit = 0;    // 1 once a collider tagged "Player" has entered
    engine::ObjectRef Parent;

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
    void onPhysicsStep() override;
};

}  // namespace game
