// One Bullet collision object and what it stands for: a scenery collider,
// a trigger, a rigid body (its object's solid colliders together) or a
// mover's capsule. The physics system owns bodies and removes them before
// their object or parts go away, so the pointers here stay valid.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"
#include "engine/physics/internal/bullet_convert.h"

namespace engine {

class CharacterMover;
class Collider;
class RigidBody;
class SceneObject;

enum class BodyKind { Scenery, Trigger, Dynamic, Mover };

// The rigid-body fields as last given to Bullet, to notice changes.
struct BodySettings {
    float mass = 0, drag = 0, angularDrag = 0, friction = 0, bounciness = 0;
    bool useGravity = false;
    bool freeze[6] = {};
    friend bool operator==(const BodySettings&, const BodySettings&) = default;
};

struct PhysicsBody {
    BodyKind kind = BodyKind::Scenery;
    int group = 0;
    SceneObject* object = nullptr;
    // One collider, or a rigid body's solid colliders in compound child order.
    std::vector<Collider*> colliders;
    RigidBody* rigidBody = nullptr;
    CharacterMover* mover = nullptr;
    bool kinematic = false;  // a kinematic rigid body, or scenery that has moved

    std::vector<std::unique_ptr<btCollisionShape>> shapes;  // [0] is the object's shape
    std::unique_ptr<btCollisionObject> co;                   // a btRigidBody unless a trigger

    // Where the body frame sits in the object's frame (scaled), and whether
    // it turns with the object (a mover's capsule stays upright).
    Vec3 offset{0.0f};
    bool upright = false;
    Pose lastPose;  // the object's pose as last synced from or written to its transform
    Vec3 velocityBeforeStep{0.0f};
    int stillSteps = 0;
    bool settling = false;          // moved and not yet put back to sleep (in the scene's settling list)
    std::int64_t syncedAtStep = -1;  // the scene's step count when its object was last synced as moved
    BodySettings settings;
    std::size_t index = 0;  // in the scene's list

    btRigidBody* rigid() const { return btRigidBody::upcast(co.get()); }
    bool isTrigger() const { return kind == BodyKind::Trigger; }
    bool isDynamic() const { return kind == BodyKind::Dynamic && !kinematic; }
    // The collider a contact names by its compound child index (-1: none).
    Collider* colliderAt(int child) const {
        if (child >= 0 && static_cast<std::size_t>(child) < colliders.size()) return colliders[child];
        return colliders.empty() ? nullptr : colliders.front();
    }

    // Bullet's transform for an object pose, and back.
    btTransform bodyTransform(const Pose& pose) const {
        const Quat turn = upright ? kIdentityRotation : pose.rotation;
        return btTransform(toBt(turn), toBt(pose.position + pose.rotation * offset));
    }
    Pose objectPose(const btTransform& t) const {
        const Quat turn = toQuat(t.getRotation());
        return {toVec3(t.getOrigin()) - turn * offset, turn};
    }
};

inline PhysicsBody* bodyOf(const btCollisionObject* co) {
    return co ? static_cast<PhysicsBody*>(co->getUserPointer()) : nullptr;
}

}  // namespace engine
