/*
 * Hands the mover itself to the world's physics system, which both calls require, unlike the
 * collider events, which are dropped without one.
 */
#include "engine/physics/character_mover.h"

#include "engine/physics/internal/physics_system.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void CharacterMover::move(const Vec3& displacement) {
    requireSystem(world().coreSystems().physics, "physics").move(*this, displacement);
}

bool CharacterMover::isGrounded() const {
    return requireSystem(world().coreSystems().physics, "physics").isGrounded(*this);
}

}  // namespace engine
