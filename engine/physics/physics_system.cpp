/*
 * Links the world's components to the Bullet simulation, which lives in the one PhysicsScene this
 * object owns. Notices about parts go straight on to that scene, while access to motion first
 * looks up the Bullet body behind a RigidBody. Without such a body, reads give zero or false and
 * writes do nothing. Calls that change motion stir the scene before they touch the body. The scene
 * steps in afterPhysicsStep and is marked as unloading from beforeSceneUnload until
 * afterSceneLoad.
 */
#include "engine/physics/internal/physics_system.h"

#include "engine/physics/internal/physics_scene.h"
#include "engine/world/world.h"

namespace engine {

PhysicsSystem::PhysicsSystem(World& world) : scene_(std::make_unique<PhysicsScene>(world)) {}

PhysicsSystem::~PhysicsSystem() = default;

PhysicsSystem* PhysicsSystem::of(World& world) { return world.coreSystems().physics; }

void PhysicsSystem::partShown(Component& part) { scene_->partShown(part); }
void PhysicsSystem::partHidden(Component& part) { scene_->partHidden(part); }
void PhysicsSystem::partDestroyed(Component& part) { scene_->partDestroyed(part); }
// The part is dropped on the way: the scene learns that something changed, not what.
void PhysicsSystem::partChanged(Component& /*part*/) { scene_->partChanged(); }
void PhysicsSystem::forceAdded(RigidBody& /*body*/) { scene_->stir(); }

Vec3 PhysicsSystem::velocity(const RigidBody& body) const {
    const PhysicsBody* b = scene_->bodyOf(body);
    return b ? toVec3(b->rigid()->getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsSystem::setVelocity(RigidBody& body, const Vec3& velocity) {
    PhysicsBody* b = scene_->bodyOf(body);
    if (!b || !b->isDynamic()) return;
    scene_->stir();
    b->rigid()->setLinearVelocity(toBt(velocity));
    // Bullet does not move a sleeping body, so without this the new velocity would wait until
    // something else woke it.
    b->rigid()->activate(true);
}

Vec3 PhysicsSystem::angularVelocity(const RigidBody& body) const {
    const PhysicsBody* b = scene_->bodyOf(body);
    return b ? toVec3(b->rigid()->getAngularVelocity()) : Vec3(0.0f);
}

void PhysicsSystem::setAngularVelocity(RigidBody& body, const Vec3& velocity) {
    PhysicsBody* b = scene_->bodyOf(body);
    if (!b || !b->isDynamic()) return;
    scene_->stir();
    b->rigid()->setAngularVelocity(toBt(velocity));
    b->rigid()->activate(true);
}

void PhysicsSystem::addImpulse(RigidBody& body, const Vec3& impulse, const Vec3* worldPoint) {
    PhysicsBody* b = scene_->bodyOf(body);
    if (!b || !b->isDynamic()) return;
    scene_->stir();
    btRigidBody& rigid = *b->rigid();
    rigid.activate(true);
    if (worldPoint) {
        // Bullet wants the point as an offset from the centre of mass: with the centre at (1, 0,
        // 0), a world point (1, 2, 0) becomes (0, 2, 0).
        rigid.applyImpulse(toBt(impulse), toBt(*worldPoint) - rigid.getCenterOfMassPosition());
    } else {
        rigid.applyCentralImpulse(toBt(impulse));
    }
}

bool PhysicsSystem::isSleeping(const RigidBody& body) const {
    const PhysicsBody* b = scene_->bodyOf(body);
    // False also covers a missing or non-dynamic body, so it does not prove that the body moves.
    return b && b->isDynamic() && !b->co->isActive();
}

void PhysicsSystem::wakeUp(RigidBody& body) {
    if (PhysicsBody* b = scene_->bodyOf(body)) {
        scene_->stir();
        // Passing true forces the waking even for static and kinematic bodies, which Bullet
        // otherwise leaves as they are.
        b->co->activate(true);
    }
}

void PhysicsSystem::move(CharacterMover& mover, const Vec3& displacement) { scene_->move(mover, displacement); }

bool PhysicsSystem::isGrounded(const CharacterMover& mover) const { return scene_->isGrounded(mover); }

PhysicsCounts PhysicsSystem::counts() const { return scene_->counts(); }

void PhysicsSystem::afterPhysicsStep(World& /*world*/) { scene_->step(); }

void PhysicsSystem::beforeSceneUnload(World& /*world*/) { scene_->setUnloading(true); }

void PhysicsSystem::afterSceneLoad(World& /*world*/) { scene_->setUnloading(false); }

}  // namespace engine
