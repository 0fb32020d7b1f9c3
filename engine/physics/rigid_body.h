// A rigid body: makes the solid colliders of its own object one dynamic
// body that gravity, forces, impulses and contacts move. The physics writes
// the body's pose back into the transform after every step; setting the
// transform from a component moves (teleports) the body. A kinematic rigid
// body is moved only through its transform, and counts as a body for
// triggers and collisions.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class PhysicsSystem;

class RigidBody : public Component {
public:
    static void describe(ClassBuilder<RigidBody>& d);

    // Settings, given where the scene is built; a change applies at the next
    // physics step (the physics hears of it through the setters).
    float mass() const { return mass_; }  // kilograms, above 0
    void setMass(float kilograms) { change(mass_, kilograms); }
    // Slows the motion: the velocity shrinks by 1 / (1 + drag x step) per step.
    float drag() const { return drag_; }
    void setDrag(float drag) { change(drag_, drag); }
    float angularDrag() const { return angularDrag_; }  // the same for turning
    void setAngularDrag(float drag) { change(angularDrag_, drag); }
    // Against scenery; two bodies multiply theirs.
    float friction() const { return friction_; }
    void setFriction(float friction) { change(friction_, friction); }
    // 0 (no bounce) to 1, against scenery; two bodies multiply theirs.
    float bounciness() const { return bounciness_; }
    void setBounciness(float bounciness) { change(bounciness_, bounciness); }
    bool useGravity() const { return useGravity_; }
    void setUseGravity(bool use) { change(useGravity_, use); }
    bool isKinematic() const { return isKinematic_; }
    void setIsKinematic(bool kinematic) { change(isKinematic_, kinematic); }
    // Axes held still: 0 x, 1 y, 2 z.
    bool freezesPosition(int axis) const { return freeze_[axis]; }
    void setFreezePosition(int axis, bool frozen) { change(freeze_[axis], frozen); }
    bool freezesRotation(int axis) const { return freeze_[3 + axis]; }
    void setFreezeRotation(int axis, bool frozen) { change(freeze_[3 + axis], frozen); }
    void setFreezePositionX(bool frozen) { setFreezePosition(0, frozen); }
    void setFreezePositionY(bool frozen) { setFreezePosition(1, frozen); }
    void setFreezePositionZ(bool frozen) { setFreezePosition(2, frozen); }
    void setFreezeRotationX(bool frozen) { setFreezeRotation(0, frozen); }
    void setFreezeRotationY(bool frozen) { setFreezeRotation(1, frozen); }
    void setFreezeRotationZ(bool frozen) { setFreezeRotation(2, frozen); }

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
    template <class T>
    void change(T& setting, T value) {
        if (setting == value) return;
        setting = value;
        settingsChanged();
    }
    void settingsChanged();
    PhysicsSystem* physics() const;
    PhysicsSystem& simulation() const;  // stops naming the system when physics is missing

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float friction_ = 0.6f;
    float bounciness_ = 0.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool freeze_[6] = {};  // position x, y, z, then rotation x, y, z
    Vec3 force_{0.0f};
};

}  // namespace engine
