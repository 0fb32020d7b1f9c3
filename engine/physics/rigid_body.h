// A rigid body: makes the solid colliders of its own object one dynamic
// body that gravity, forces, impulses and contacts move. The physics writes
// the body's pose back into the transform after every step; setting the
// transform from a component moves (teleports) the body. A kinematic rigid
// body is moved only through its transform, and counts as a body for
// triggers and collisions.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsSystem;

class RigidBody : public Component {
public:
    // Set where the scene is built; changes apply at the next physics step.
    float mass = 1.0f;          // kilograms, above 0
    float drag = 0.0f;          // slows the motion: the velocity shrinks by 1 / (1 + drag x step) per step
    float angularDrag = 0.05f;  // the same for turning
    float friction = 0.6f;      // against scenery; two bodies multiply theirs
    float bounciness = 0.0f;    // 0 (no bounce) to 1, against scenery; two bodies multiply theirs
    bool useGravity = true;
    bool isKinematic = false;
    bool freezePositionX = false, freezePositionY = false, freezePositionZ = false;
    bool freezeRotationX = false, freezeRotationY = false, freezeRotationZ = false;

    // A force (newtons) acting through the next physics step only: the
    // velocity changes by force x step / mass. Calls add up.
    void addForce(const Vec3& force);
    // Changes the velocity at once by impulse / mass.
    void addImpulse(const Vec3& impulse);
    // The same at a point in the world: also turns the body about its centre.
    void addImpulseAtPoint(const Vec3& impulse, const Vec3& worldPoint);

    // Units per second; zero while the object is hidden.
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    // Radians per second about the world axes.
    Vec3 angularVelocity() const;
    void setAngularVelocity(const Vec3& velocity);

    // A body at rest for a while sleeps: it costs nothing until something wakes it.
    bool isSleeping() const;
    void wakeUp();

    // The force gathered for the next step; the physics takes it.
    Vec3 takeForce();

    void onShown() override;
    void onHidden() override;
    void onDestroy() override;

private:
    PhysicsSystem* physics() const;
    PhysicsSystem& simulation() const;  // stops naming the system when physics is missing

    Vec3 force_{0.0f};
};

}  // namespace engine
