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
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<RigidBody>("RigidBody");
    registry.add<CharacterMover>("CharacterMover");
}

}  // namespace engine
