// The end of the rolling-ball course, which the rolling-ball controller
// leaves to the scene: `BallCourse` puts the ball back at its start when it
// falls below `fallHeight`, and `BallGoal`, on the goal's trigger volume,
// shows the panel `MadeIt` when the ball rolls in.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class BallCourse : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BallCourse>& d);

    float fallHeight = -6;

    void onSceneStart() override;
    void onPhysicsStep() override;

private:
    engine::ObjectRef ball_;  // the scene object "Sphere"
    engine::Vec3 start_{0, 0, 0};
};

class BallGoal : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BallGoal>& d);

    engine::ObjectRef MadeIt;  // placed in the scene

    void onSceneStart() override;
    void onTriggerEntered(engine::Collider& other) override;
};

}  // namespace game
