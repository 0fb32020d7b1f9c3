// A prey that wanders on its navigation agent: every `waitTime` seconds a
// new destination ahead of it, X anywhere from -55 to 55 and Z from 20
// beyond the prey up to 150, at the height `pos`.Y. The agent does not brake
// before a destination, so the prey keeps running. The player's wolf
// touching it stops the agent, and no new destination is picked after.
#pragma once

#include <cstdint>

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"


namespace game {

class RandomMove2 : public engine::Component {
public:
    static void describe(engine::ClassBuilder<RandomMove2>& d);

    engine::ObjectRef central;  // no operation reads it

private:
    engine::ComponentRef<engine::NavAgent> agent;
    float radius = 3;  // no operation reads it
    float waitTime = 5;  // seconds between two destinations
    float time = 0;      // seconds since the last destination
    engine::ComponentRef<engine::Animator> anim;

public:
    engine::Vec3 pos{0, 0, 0};  // the last destination; its Y is the height of every one
    std::int32_t Over = 0;      // 1 once the player's wolf has touched it

    // The range of a destination's Z for a prey at `z`: from 20 beyond it to
    // 150, or from 150 to 20 beyond it once that passes 150.
    struct Span {
        float low;
        float high;
    };
    static Span zSpan(float z);

    void onSceneStart() override;
    void onPhysicsStep() override;
    void onTriggerEntered(engine::Collider& other) override;

private:
    void GotoNextPoint();
    void StopHere();
};

}  // namespace game
