// Physics on Bullet: colliders, rigid bodies, the character mover, triggers.
// This header is the module's set-up and what it tells components: a
// collision (a dynamic body touched something solid) and a mover hit (a
// character mover ran into a solid collider during a move); pointers are
// valid for the call only. The parts themselves are in collider.h,
// rigid_body.h and character_mover.h. No Bullet type is seen outside.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

class ComponentRegistry;
class World;
class CharacterMover;
class Collider;
class RigidBody;
class SceneObject;

struct ContactPoint {
    Vec3 point{0.0f};   // in the world, between the two surfaces
    Vec3 normal{0.0f};  // out of the other collider, toward the one told
    float separation = 0.0f;  // negative while the two overlap
};

// Sent to both sides once, when the two begin to touch.
struct Collision {
    Collider* collider = nullptr;    // the other side
    SceneObject* object = nullptr;   // the other side's object
    RigidBody* rigidBody = nullptr;  // the other side's rigid body, if it has one
    std::vector<ContactPoint> contacts;
    // This side's velocity minus the other's, as they met (units per second).
    Vec3 relativeVelocity{0.0f};
};

// Sent to the mover's object, once per collider and move.
struct MoverHit {
    CharacterMover* mover = nullptr;
    Collider* collider = nullptr;   // what was hit
    SceneObject* object = nullptr;  // its object
    Vec3 point{0.0f};               // where the capsule touched it
    Vec3 normal{0.0f};              // out of the hit surface
    Vec3 moveDirection{0.0f};       // unit direction of the move when it hit
    float moveLength = 0.0f;        // how far this move had gone when it hit
};

// Adds the physics system; a world without it has colliders as plain data.
void installPhysics(World& world);
void registerPhysicsParts(ComponentRegistry& registry);

}  // namespace engine
