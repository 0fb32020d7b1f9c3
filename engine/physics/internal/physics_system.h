// The physics system of a world: keeps a Bullet body for every shown
// collider and rigid body, and in its part of each physics step syncs the
// bodies from the transforms, runs the simulation, writes the dynamic
// bodies back and sends the trigger and collision notices. Colliders,
// rigid bodies and character movers reach it through their world; nothing
// outside the physics module sees a Bullet type.
#pragma once

#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/math/math.h"
#include "engine/world/engine_system.h"

namespace engine {

class CharacterMover;
class Component;
class PhysicsScene;
class RigidBody;
class World;

struct PhysicsCounts {
    std::size_t bodies = 0;        // every collision object, triggers included
    std::size_t dynamicBodies = 0;
    std::size_t awakeBodies = 0;   // dynamic bodies not sleeping
    std::size_t triggerOverlaps = 0;
    std::int64_t asleepSteps = 0;  // steps that found every body asleep and nothing moved
};

class PhysicsSystem final : public EngineSystem {
public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;

    // The system of `world`, or nullptr when physics was not installed.
    static PhysicsSystem* of(World& world);

    // From the parts (colliders, rigid bodies, movers) as they come and go.
    void partShown(Component& part);
    void partHidden(Component& part);
    void partDestroyed(Component& part);
    // A collider was switched on or off, or a rigid body's settings changed.
    void partChanged(Component& part);
    // A rigid body gathered a force for the next step.
    void forceAdded(RigidBody& body);

    // Rigid bodies.
    Vec3 velocity(const RigidBody& body) const;
    void setVelocity(RigidBody& body, const Vec3& velocity);
    Vec3 angularVelocity(const RigidBody& body) const;
    void setAngularVelocity(RigidBody& body, const Vec3& velocity);
    void addImpulse(RigidBody& body, const Vec3& impulse, const Vec3* worldPoint);
    bool isSleeping(const RigidBody& body) const;
    void wakeUp(RigidBody& body);

    // Character movers.
    void move(CharacterMover& mover, const Vec3& displacement);
    bool isGrounded(const CharacterMover& mover) const;

    PhysicsCounts counts() const;

    void afterPhysicsStep(World& world) override;
    void beforeSceneUnload(World& world) override;
    void afterSceneLoad(World& world) override;

private:
    std::unique_ptr<PhysicsScene> scene_;
};

}  // namespace engine
