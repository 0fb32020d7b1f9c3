#include "engine/physics/collider.h"

#include "engine/content/component_registry.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

void CapsuleCollider::describe(ClassBuilder<CapsuleCollider>& d) {
    d.field("isTrigger", &CapsuleCollider::isTrigger)
        .field("center", &CapsuleCollider::center)
        .field("radius", &CapsuleCollider::radius)
        .field("height", &CapsuleCollider::height)
        .field("direction", &CapsuleCollider::direction);
}

void SphereCollider::describe(ClassBuilder<SphereCollider>& d) {
    d.field("isTrigger", &SphereCollider::isTrigger)
        .field("center", &SphereCollider::center)
        .field("radius", &SphereCollider::radius);
}

void BoxCollider::describe(ClassBuilder<BoxCollider>& d) {
    d.field("isTrigger", &BoxCollider::isTrigger)
        .field("center", &BoxCollider::center)
        .field("size", &BoxCollider::size);
}

RigidBody* Collider::attachedRigidBody() const { return object().getComponent<RigidBody>(); }

// A box beside a CharacterMover has isMover() false, so the component lookup is what keeps it from
// counting as scenery.
bool Collider::isScenery() const {
    return !isTrigger && !isMover() && !attachedRigidBody() && !object().getComponent<CharacterMover>();
}

// Without an installed physics system (bare test worlds) colliders are data only.
void Collider::onShown() {
    if (PhysicsSystem* physics = PhysicsSystem::of(world())) physics->partShown(*this);
}

void Collider::onHidden() {
    if (PhysicsSystem* physics = PhysicsSystem::of(world())) physics->partHidden(*this);
}

void Collider::onEnabledChanged() {
    if (PhysicsSystem* physics = PhysicsSystem::of(world())) physics->partChanged(*this);
}

void Collider::onDestroy() {
    if (PhysicsSystem* physics = PhysicsSystem::of(world())) physics->partDestroyed(*this);
}

}  // namespace engine
