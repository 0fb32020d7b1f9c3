#include "engine/physics/character_mover.h"

#include "engine/physics/physics_system.h"
#include "engine/scene/scene_object.h"

namespace engine {

void CharacterMover::move(const Vec3& displacement) {
    if (PhysicsSystem* physics = PhysicsSystem::of(world())) {
        physics->move(*this, displacement);
    } else {
        object().transform().translate(displacement, Space::World);
    }
}

bool CharacterMover::isGrounded() const {
    const PhysicsSystem* physics = PhysicsSystem::of(world());
    return physics && physics->isGrounded(*this);
}

}  // namespace engine
