#include "engine/physics/character_mover.h"

#include "engine/content/component_registry.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void CharacterMover::describe(ClassBuilder<CharacterMover>& d) {
    d.field("center", &CharacterMover::center)
        .field("radius", &CharacterMover::radius)
        .field("height", &CharacterMover::height)
        .field("skinWidth", &CharacterMover::skinWidth);
}

void CharacterMover::move(const Vec3& displacement) {
    requireSystem(world().coreSystems().physics, "physics").move(*this, displacement);
}

bool CharacterMover::isGrounded() const {
    return requireSystem(world().coreSystems().physics, "physics").isGrounded(*this);
}

}  // namespace engine
