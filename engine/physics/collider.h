// Colliders: the shapes of scene objects for physics, triggers and the
// navigation mesh. What the physics makes of a collider depends on its
// object: with a rigid body it is part of that body; with a character
// mover it goes where the mover goes; otherwise it is scenery, static until
// a component moves its object and then synced as a kinematic body.
// A collider takes part while its object is shown and it is enabled; its
// size follows the object's scale as it was when the object was shown.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class RigidBody;
class PhysicsSystem;

enum class ColliderShape { Box, Sphere, Capsule };

class Collider : public Component {
public:
    bool isTrigger = false;
    Vec3 center{0, 0, 0};  // in the object's own space

    virtual ColliderShape shape() const = 0;
    // True for a character mover's own capsule.
    virtual bool isMover() const { return false; }

    // The rigid body on this collider's object, or nullptr.
    RigidBody* attachedRigidBody() const;
    // Solid, and on an object with neither a rigid body nor a character
    // mover: what the navigation mesh and the physics treat as scenery.
    bool isScenery() const;

    void onShown() override;
    void onHidden() override;
    void onDestroy() override;
    void onEnabledChanged() override;
};

class BoxCollider : public Collider {
public:
    static void describe(ClassBuilder<BoxCollider>& d);

    Vec3 size{1, 1, 1};
    ColliderShape shape() const override { return ColliderShape::Box; }
};

class SphereCollider : public Collider {
public:
    static void describe(ClassBuilder<SphereCollider>& d);

    float radius = 0.5f;
    ColliderShape shape() const override { return ColliderShape::Sphere; }
};

class CapsuleCollider : public Collider {
public:
    static void describe(ClassBuilder<CapsuleCollider>& d);

    float radius = 0.5f;
    float height = 2.0f;  // end to end, along `direction`
    int direction = 1;    // 0 x, 1 y, 2 z
    ColliderShape shape() const override { return ColliderShape::Capsule; }
};

}  // namespace engine
