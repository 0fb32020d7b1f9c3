#include "engine/physics/rigid_body.h"

#include "engine/content/component_registry.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void RigidBody::describe(ClassBuilder<RigidBody>& d) {
    d.field("mass", &RigidBody::setMass)
        .field("drag", &RigidBody::setDrag)
        .field("angularDrag", &RigidBody::setAngularDrag)
        .field("friction", &RigidBody::setFriction)
        .field("bounciness", &RigidBody::setBounciness)
        .field("useGravity", &RigidBody::setUseGravity)
        .field("isKinematic", &RigidBody::setIsKinematic)
        .field("freezePositionX", &RigidBody::setFreezePositionX)
        .field("freezePositionY", &RigidBody::setFreezePositionY)
        .field("freezePositionZ", &RigidBody::setFreezePositionZ)
        .field("freezeRotationX", &RigidBody::setFreezeRotationX)
        .field("freezeRotationY", &RigidBody::setFreezeRotationY)
        .field("freezeRotationZ", &RigidBody::setFreezeRotationZ)
        .operation("wakeUp", &RigidBody::wakeUp);
}

PhysicsSystem* RigidBody::physics() const { return PhysicsSystem::of(world()); }

// Without an installed physics system (bare test worlds) a body is data
// only; asking it to move or for its motion is a wiring mistake.
PhysicsSystem& RigidBody::simulation() const { return requireSystem(physics(), "physics"); }

void RigidBody::addForce(const Vec3& force) {
    // Summed before the notice and even without a physics system: two calls with (0, 5, 0) leave
    // (0, 10, 0) waiting.
    force_ += force;
    if (PhysicsSystem* p = physics()) p->forceAdded(*this);
}

// Reached through change() only when a value differs, so setting the same mass twice notifies
// once.
void RigidBody::settingsChanged() {
    if (PhysicsSystem* p = physics()) p->partChanged(*this);
}

void RigidBody::addImpulse(const Vec3& impulse) { simulation().addImpulse(*this, impulse, nullptr); }

void RigidBody::addImpulseAtPoint(const Vec3& impulse, const Vec3& worldPoint) {
    // A non-null pointer selects the off-centre impulse; it is read during the call.
    simulation().addImpulse(*this, impulse, &worldPoint);
}

Vec3 RigidBody::velocity() const { return simulation().velocity(*this); }

void RigidBody::setVelocity(const Vec3& velocity) { simulation().setVelocity(*this, velocity); }

Vec3 RigidBody::angularVelocity() const { return simulation().angularVelocity(*this); }

void RigidBody::setAngularVelocity(const Vec3& velocity) { simulation().setAngularVelocity(*this, velocity); }

bool RigidBody::isSleeping() const { return simulation().isSleeping(*this); }

void RigidBody::wakeUp() { simulation().wakeUp(*this); }

// Taking empties the sum, so a second call without a new addForce returns zero.
Vec3 RigidBody::takeForce() {
    const Vec3 force = force_;
    force_ = Vec3(0.0f);
    return force;
}

void RigidBody::onShown() {
    if (PhysicsSystem* p = physics()) p->partShown(*this);
}

void RigidBody::onHidden() {
    if (PhysicsSystem* p = physics()) p->partHidden(*this);
}

void RigidBody::onDestroy() {
    if (PhysicsSystem* p = physics()) p->partDestroyed(*this);
}

}  // namespace engine
