// A prey that wanders by moving its own position: forward at `hspeed` units
// a second, turning toward `target`, and every `chargeTime` seconds a new
// target toward a random point of the square 0 to 179 on X and Z at height
// 0. Later hunting stages make it faster and restless. The player's wolf
// touching it freezes it for the rest of the visit. The move ignores
// physics and the navigation mesh, so walls do not stop it.
#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"


namespace game {

class RandomMove : public engine::Component {
    float chargeTime = 4;  // seconds between two new targets
    float timeCount = 0;   // seconds since the last new target

public:
    static void describe(engine::ClassBuilder<RandomMove>& d);

    engine::Vec3 target{0, 0, 0};  // where the prey turns; zero faces world +Z
    float hspeed = 0;              // units per second, and the turning factor
    engine::ComponentRef<engine::Animator> hanimcon;
    std::int32_t isTouch = 0;  // 1 once the player's wolf has touched it

    // Speed and target interval by hunting stage; later stages keep the scene's.
    struct Pace {
        float hspeed;
        float chargeTime;
    };
    static Pace paceFor(std::int32_t huntingStage, Pace placed);

    void onSceneStart() override;
    void onPhysicsStep() override;
    void onTriggerEntered(engine::Collider& other) override;

    // Seconds between two new targets, and since the last one (read by tools
    // that forecast where the prey runs).
    float interval() const { return chargeTime; }
    float sinceTarget() const { return timeCount; }

private:
    void turn(float step);
    void pickTarget();
};

}  // namespace game
