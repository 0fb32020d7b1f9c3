// The physics system of a world: keeps a Bullet body for every shown
// collider and rigid body, and in its part of each physics step syncs the
// bodies from the transforms, runs the simulation, writes the dynamic
// bodies back and sends the trigger and collision notices. Colliders,
// rigid bodies and character movers reach it through their world; nothing
// outside the physics module sees a Bullet type.
//   physics_system.cpp          bodies coming and going with their objects' parts
//   physics_system_step.cpp     the physics step: sync, simulate, write back, notices
//   physics_system_parts.cpp    what rigid bodies and character movers ask of it
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/math/math.h"
#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/scene/object_ref.h"
#include "engine/world/engine_system.h"

namespace engine {

class CharacterMover;
class Component;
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
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The system of `world`, or nullptr when physics was not installed.
    static PhysicsSystem* of(World& world);

    // --- parts coming and going (physics_system.cpp) ---
    // From the parts (colliders, rigid bodies, movers) as they come and go.
    void partShown(Component& part);
    void partHidden(Component& part);
    void partDestroyed(Component& part);
    // A collider was switched on or off, or a rigid body's settings changed:
    // the next step reads every body's switches and settings.
    void partChanged(Component& part);
    // A rigid body gathered a force for the next step.
    void forceAdded(RigidBody& body);
    PhysicsCounts counts() const;

    // --- rigid bodies and movers (physics_system_parts.cpp) ---
    // A part asking about its own body gets it built first, hence not const.
    Vec3 velocity(const RigidBody& body);
    void setVelocity(RigidBody& body, const Vec3& velocity);
    Vec3 angularVelocity(const RigidBody& body);
    void setAngularVelocity(RigidBody& body, const Vec3& velocity);
    void addImpulse(RigidBody& body, const Vec3& impulse, const Vec3* worldPoint);
    bool isSleeping(const RigidBody& body);
    void wakeUp(RigidBody& body);
    void move(CharacterMover& mover, const Vec3& displacement);
    bool isGrounded(const CharacterMover& mover);

    // --- the step (physics_system_step.cpp) ---
    void afterPhysicsStep(World& world) override;
    void beforeSceneUnload(World& world) override;
    void afterSceneLoad(World& world) override;

private:
    struct Watched {
        ObjectRef object;
        const Collider* collider = nullptr;
    };

    // Something was asked of a body (a force, an impulse, a velocity, a
    // wake-up): the next step runs in full.
    void stir() { restless_ = true; }

    // physics_system.cpp
    void flushDirty(const SceneObject* evenIfUnstarted = nullptr);
    bool readyToBuild(const SceneObject& object) const;
    void rebuild(SceneObject& object);
    void buildBodies(SceneObject& object);
    void addBody(std::unique_ptr<PhysicsBody> body);
    void removeBodiesOf(const SceneObject& object);
    void removeBody(PhysicsBody& body);
    void colliderGone(const Collider& collider);
    void sendEndedOverlaps();

    // physics_system_parts.cpp
    PhysicsBody* bodyOf(const RigidBody& body);
    PhysicsBody* bodyOf(const CharacterMover& mover);

    // physics_system_step.cpp
    void watchToggles();
    void syncFromTransforms(bool changed);
    bool syncMoved();
    void stepFully(bool changed);
    void stepAsleep();
    void settleStill();
    void syncPlaced(PhysicsBody& body);
    void syncDynamic(PhysicsBody& body, bool changed);
    void settle(PhysicsBody& body);
    void pushMoversOut();
    void writeBack();
    void sendNotices(bool contactsStand);

    World& world_;
    BulletScene bullet_;  // declared before the bodies: they leave it before it goes
    std::vector<std::unique_ptr<PhysicsBody>> bodies_;
    // The bodies a step visits whether or not their objects moved; scenery
    // and sleeping bodies that nothing moves cost nothing per step.
    std::vector<PhysicsBody*> dynamic_;       // forces and settings are read every step
    std::vector<PhysicsBody*> movers_;        // pushed out of what moved into them
    std::vector<PhysicsBody*> kinematicParts_;  // kinematic rigid bodies drop their forces
    std::vector<PhysicsBody*> settling_;      // moved kinematic bodies waiting to sleep again
    std::int64_t stepCount_ = 0;
    std::int64_t asleepSteps_ = 0;
    std::unordered_map<const SceneObject*, std::vector<PhysicsBody*>> byObject_;
    std::vector<ObjectRef> dirty_;     // objects whose bodies are to be rebuilt
    std::vector<Watched> disabled_;    // shown colliders left out while disabled
    ContactTracker contacts_;
    TriggerEvents triggerEvents_;
    std::vector<ContactBegan> began_;
    // Whether the last full step left every dynamic and kinematic body
    // asleep (movers aside), and whether anything may have changed since
    // that the step cannot see in the moved objects.
    bool asleep_ = false;
    bool restless_ = true;
    bool changed_ = true;  // see partChanged
    bool unloading_ = false;
    bool sending_ = false;
};

}  // namespace engine
