// The inside of the physics system: the bodies of the shown objects, the
// Bullet world they live in and the contact state between steps.
//   physics_scene.cpp   bodies coming and going with their objects' parts
//   physics_step.cpp    the physics step: sync, simulate, write back, notices
//   physics_parts.cpp   what rigid bodies and character movers ask of it
#pragma once

#include "engine/internal_only.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/internal/physics_body.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/scene/object_ref.h"

namespace engine {

class PhysicsScene {
public:
    explicit PhysicsScene(World& world);
    ~PhysicsScene();
    PhysicsScene(const PhysicsScene&) = delete;
    PhysicsScene& operator=(const PhysicsScene&) = delete;

    // --- parts coming and going (physics_scene.cpp) ---
    void partShown(Component& part);
    void partHidden(Component& part);
    void partDestroyed(Component& part);
    void setUnloading(bool unloading) { unloading_ = unloading; }
    // A collider switched, or rigid body settings changed: the next step
    // reads every body's switches and settings.
    void partChanged() {
        changed_ = true;
        restless_ = true;
    }
    // Something was asked of a body (a force, an impulse, a velocity, a
    // wake-up): the next step runs in full.
    void stir() { restless_ = true; }
    PhysicsCounts counts() const;

    // --- the step (physics_step.cpp) ---
    void step();

    // --- rigid bodies and movers (physics_parts.cpp) ---
    PhysicsBody* bodyOf(const RigidBody& body);
    PhysicsBody* bodyOf(const CharacterMover& mover);
    void move(CharacterMover& mover, const Vec3& displacement);
    bool isGrounded(const CharacterMover& mover);

private:
    struct Watched {
        ObjectRef object;
        const Collider* collider = nullptr;
    };

    // physics_scene.cpp
    void flushDirty(const SceneObject* evenIfUnstarted = nullptr);
    bool readyToBuild(const SceneObject& object) const;
    void rebuild(SceneObject& object);
    void buildBodies(SceneObject& object);
    void addBody(std::unique_ptr<PhysicsBody> body);
    void removeBodiesOf(const SceneObject& object);
    void removeBody(PhysicsBody& body);
    void colliderGone(const Collider& collider);
    void sendEndedOverlaps();

    // physics_step.cpp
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
