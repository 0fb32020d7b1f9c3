// The wolf's push against loose objects, on the wolf beside its character
// mover. Every time the mover touches a collider while moving: an object
// tagged "Karu" plays the hit-wall sound and shakes the camera, and a
// collider with a rigid body (whatever its tag) gets an impulse at the
// wolf's position, away from the wolf along the ground, of
// `forceMagnitude` x the played wolf's power / 100.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {
class RigidBody;
}

namespace game {

class PlayerPushObject : public engine::Component {
    float forceMagnitude = 1;  // the push of a wolf of power 100

public:
    static void describe(engine::ClassBuilder<PlayerPushObject>& d);

    float power = 0;        // the played wolf's power, read at scene start
    std::int32_t skin = 0;  // the played wolf's number, read at scene start

    void onSceneStart() override;
    void onMoverHit(const engine::MoverHit& hit) override;

private:
    void hitLightObject();
    void shakeCamera();
    void push(engine::SceneObject& touched, engine::RigidBody& body);

    bool reportedNoShake_ = false;
};

}  // namespace game
