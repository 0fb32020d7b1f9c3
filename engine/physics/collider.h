// Colliders: the shapes of scene objects for physics, triggers and the
// navigation mesh. A collider without a rigid body on its object is static
// scenery (moved only by components, and then synced as a kinematic body).
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's own space

    virtual ColliderShape shape() const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Collider {
public:
    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;  // end to end, along `direction`
    int direction = 1;    // 0 x, 1 y, 2 z
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace engine
