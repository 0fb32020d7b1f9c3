/*
 * Connects physics to the rest of the engine in two separate ways: one function gives a world its
 * physics system, the other lists the physics components in a registry, with the names their
 * fields go by. Installing is done per world, registering per registry, and neither function calls
 * the other.
 */
#include "engine/physics/physics.h"

#include <memory>

#include "engine/content/component_registry.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace engine {

// The world takes ownership through addSystem; coreSystems keeps only a plain pointer to the same
// system, which is where CharacterMover looks for it.
void installPhysics(World& world) { world.coreSystems().physics = &world.addSystem(std::make_unique<PhysicsSystem>(world)); }

void registerPhysicsParts(ComponentRegistry& registry) {
    registry.add<BoxCollider>("BoxCollider")
        .field("isTrigger", &BoxCollider::isTrigger)
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
    registry.add<SphereCollider>("SphereCollider")
        .field("isTrigger", &SphereCollider::isTrigger)
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
    registry.add<CapsuleCollider>("CapsuleCollider")
        .field("isTrigger", &CapsuleCollider::isTrigger)
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
    // These entries name setters where the colliders name data members, so a value given by name
    // passes through the same code as a call from C++.
    registry.add<RigidBody>("RigidBody")
        .field("mass", &RigidBody::setMass)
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
    // Neither isTrigger nor direction is offered, though both are inherited: the mover's
    // constructor sets direction to 1, the y axis, and its capsule is meant to stay solid and
    // upright.
    registry.add<CharacterMover>("CharacterMover")
        .field("center", &CharacterMover::center)
        .field("radius", &CharacterMover::radius)
        .field("height", &CharacterMover::height)
        .field("skinWidth", &CharacterMover::skinWidth);
}

}  // namespace engine
