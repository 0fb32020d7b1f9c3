#include "engine/physics/rigid_body.h"

#include "engine/physics/internal/physics_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

PhysicsSystem* RigidBody::physics() const { return PhysicsSystem::of(world()); }

void RigidBody::addForce(const Vec3& force) { force_ += force; }

void RigidBody::addImpulse(const Vec3& impulse) {
    if (PhysicsSystem* p = physics()) p->addImpulse(*this, impulse, nullptr);
}

void RigidBody::addImpulseAtPoint(const Vec3& impulse, const Vec3& worldPoint) {
    if (PhysicsSystem* p = physics()) p->addImpulse(*this, impulse, &worldPoint);
}

Vec3 RigidBody::velocity() const {
    const PhysicsSystem* p = physics();
    return p ? p->velocity(*this) : Vec3(0.0f);
}

void RigidBody::setVelocity(const Vec3& velocity) {
    if (PhysicsSystem* p = physics()) p->setVelocity(*this, velocity);
}

Vec3 RigidBody::angularVelocity() const {
    const PhysicsSystem* p = physics();
    return p ? p->angularVelocity(*this) : Vec3(0.0f);
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    if (PhysicsSystem* p = physics()) p->setAngularVelocity(*this, velocity);
}

bool RigidBody::isSleeping() const {
    const PhysicsSystem* p = physics();
    return p && p->isSleeping(*this);
}

void RigidBody::wakeUp() {
    if (PhysicsSystem* p = physics()) p->wakeUp(*this);
}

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
