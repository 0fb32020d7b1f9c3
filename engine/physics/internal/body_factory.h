// Makes the Bullet bodies of one object from its parts: shapes sized by the
// object's scale at that moment, and bodies placed at its pose. The caller
// adds them to the Bullet world.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <memory>
#include <vector>

#include "engine/physics/internal/physics_body.h"

namespace engine {

class DebugLog;

std::unique_ptr<PhysicsBody> makeSceneryBody(Collider& collider, int group);
std::unique_ptr<PhysicsBody> makeTriggerBody(Collider& collider, int group);
std::unique_ptr<PhysicsBody> makeMoverBody(CharacterMover& mover);
// `solids` may be empty: the body then moves like a point and touches nothing.
std::unique_ptr<PhysicsBody> makeRigidBody(RigidBody& body, const std::vector<Collider*>& solids, const btVector3& gravity,
                                           DebugLog& log);

// Gives Bullet the rigid body's fields (mass, drag, friction, ...).
void applySettings(PhysicsBody& body, const btVector3& gravity, DebugLog& log);
BodySettings settingsOf(const RigidBody& body);

Pose readPose(const SceneObject& object);

}  // namespace engine
