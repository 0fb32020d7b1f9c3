// The physics system's part of one physics step, after every component's
// own step: bodies follow their transforms, movers are pushed out of what
// moved into them, Bullet steps, dynamic bodies write their poses back, and
// the trigger and collision notices go out. When every body sleeps and
// nothing moved, was switched or was pushed since, the step finds what the
// last one found and costs next to nothing.
#include <algorithm>
#include <cassert>

#include "engine/physics/collider.h"
#include "engine/physics/internal/body_factory.h"
#include "engine/physics/internal/mover_motion.h"
#include "engine/physics/internal/notice_delivery.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/world/time.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// A kinematic body is still for one step (Bullet then sees its velocity
// drop to zero) before it is put to sleep with the scenery.
constexpr int kStillStepsBeforeSleep = 2;

}  // namespace

// While a scene unloads, bodies going wake nothing around them.
void PhysicsSystem::beforeSceneUnload(World& /*world*/) { unloading_ = true; }

void PhysicsSystem::afterSceneLoad(World& /*world*/) { unloading_ = false; }

void PhysicsSystem::afterPhysicsStep(World& /*world*/) {
    const bool changed = changed_;
    changed_ = false;
    flushDirty();
    if (changed) watchToggles();
    flushDirty();
    ++stepCount_;
    const bool moved = syncMoved();
    if (asleep_ && !restless_ && !moved) {
        stepAsleep();
        return;
    }
    restless_ = false;
    stepFully(changed);
}

void PhysicsSystem::stepFully(bool changed) {
    syncFromTransforms(changed);
    pushMoversOut();
    bullet_.forgetTriggerContacts();
    bullet_.step(Time::kPhysicsStep);
    writeBack();
    sendNotices(false);
}

// Nothing can start to move: Bullet would change nothing and find the same
// contacts, so it only keeps its broadphase up and the movers' velocities
// (as its step does first), and the last step's overlaps stay.
void PhysicsSystem::stepAsleep() {
    ++asleepSteps_;
    for (PhysicsBody* body : movers_) {
        btRigidBody& rigid = *body->rigid();
        if (rigid.getActivationState() != ISLAND_SLEEPING) rigid.saveKinematicState(Time::kPhysicsStep);
    }
    sendNotices(bullet_.stepAsleep());
}

// Colliders switched off or on, and rigid bodies switched to or from
// kinematic, rebuild their object's bodies.
void PhysicsSystem::watchToggles() {
    for (const auto& body : bodies_) {
        bool changed = body->rigidBody && body->rigidBody->isKinematic() != body->kinematic;
        for (const Collider* collider : body->colliders) {
            if (collider->isEnabled()) continue;
            colliderGone(*collider);
            changed = true;
        }
        if (changed) dirty_.push_back(body->object->ref());
    }
    for (const Watched& watched : disabled_)
        if (watched.object && watched.collider->isEnabled()) dirty_.push_back(watched.object);
}

void PhysicsSystem::syncFromTransforms(bool changed) {
    settleStill();
    for (PhysicsBody* body : dynamic_) syncDynamic(*body, changed);
    for (PhysicsBody* body : kinematicParts_) body->rigidBody->takeForce();  // a kinematic body takes no forces
}

// Only the bodies of objects that moved (or whose parents did) since the
// last step read their transforms, in the order of the body list. Returns
// whether any body's object moved.
bool PhysicsSystem::syncMoved() {
    std::vector<PhysicsBody*> due;
    bool moved = false;
    for (ObjectHandle handle : world_.takeMovedObjects()) {
        SceneObject* object = world_.get(handle);
        auto it = object ? byObject_.find(object) : byObject_.end();
        if (it == byObject_.end()) continue;
        moved = true;
        for (PhysicsBody* body : it->second) {
            body->syncedAtStep = stepCount_;
            if (!body->isDynamic()) due.push_back(body);
        }
    }
    std::sort(due.begin(), due.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->index < b->index; });
    for (PhysicsBody* body : due) syncPlaced(*body);
    return moved;
}

// Kinematic bodies that stood still this step count toward sleeping again.
void PhysicsSystem::settleStill() {
    for (PhysicsBody* body : settling_)
        if (body->syncedAtStep != stepCount_) settle(*body);
    std::erase_if(settling_, [](PhysicsBody* body) {
        body->settling = body->stillSteps < kStillStepsBeforeSleep;
        return !body->settling;
    });
}

// Scenery, triggers, kinematic bodies and movers go where their objects are.
void PhysicsSystem::syncPlaced(PhysicsBody& body) {
    const Pose pose = readPose(*body.object);
    if (pose == body.lastPose) {
        settle(body);
        return;
    }
    body.lastPose = pose;
    body.co->setWorldTransform(body.bodyTransform(pose));
    btRigidBody* rigid = body.rigid();
    if (rigid && body.kind != BodyKind::Mover) {
        if (!body.kinematic) {
            // Scenery that moves becomes kinematic, so Bullet gives it the
            // velocity that pushes and carries the bodies it touches.
            const int flags = rigid->getCollisionFlags();
            rigid->setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
            body.kinematic = true;
        }
        rigid->forceActivationState(ACTIVE_TAG);
        rigid->setDeactivationTime(0.0f);
        body.stillSteps = 0;
        if (!body.settling) {
            body.settling = true;
            settling_.push_back(&body);
        }
    }
    bullet_.world().updateSingleAabb(body.co.get());
}

void PhysicsSystem::settle(PhysicsBody& body) {
    btRigidBody* rigid = body.rigid();
    if (!body.kinematic || body.kind == BodyKind::Mover || !rigid) return;
    if (body.stillSteps >= kStillStepsBeforeSleep || ++body.stillSteps < kStillStepsBeforeSleep) return;
    rigid->setLinearVelocity(btVector3(0, 0, 0));
    rigid->setAngularVelocity(btVector3(0, 0, 0));
    rigid->setActivationState(ISLAND_SLEEPING);
}

// `changed`: some rigid body's settings may have changed since the last step.
void PhysicsSystem::syncDynamic(PhysicsBody& body, bool changed) {
    btRigidBody& rigid = *body.rigid();
    RigidBody& part = *body.rigidBody;
    const Pose pose = body.syncedAtStep == stepCount_ ? readPose(*body.object) : body.lastPose;
    if (pose != body.lastPose) {
        // A component placed the object: the body jumps there, keeping its velocity.
        body.lastPose = pose;
        const btTransform where = body.bodyTransform(pose);
        rigid.setWorldTransform(where);
        rigid.setInterpolationWorldTransform(where);
        rigid.activate(true);
        bullet_.world().updateSingleAabb(&rigid);
    }
    if (changed && settingsOf(part) != body.settings) {
        applySettings(body, bullet_.gravity(), world_.log());
        rigid.activate(true);
    }
    const Vec3 force = part.takeForce();
    if (force != Vec3(0.0f)) {
        rigid.applyCentralForce(toBt(force));
        rigid.activate(true);
    }
    body.velocityBeforeStep = toVec3(rigid.getLinearVelocity());
}

void PhysicsSystem::pushMoversOut() {
    std::sort(movers_.begin(), movers_.end(), [](const PhysicsBody* a, const PhysicsBody* b) { return a->index < b->index; });
    for (PhysicsBody* body : movers_) {
        const Vec3 push = pushMoverOut(bullet_, *body);
        if (push == Vec3(0.0f)) continue;
        body->object->transform().setPosition(body->lastPose.position + push);
        body->lastPose = readPose(*body->object);
    }
}

// Also notes whether every body is asleep now.
void PhysicsSystem::writeBack() {
    bool asleep = settling_.empty();
    for (PhysicsBody* body : kinematicParts_) asleep = asleep && !body->co->isActive();
    for (PhysicsBody* body : dynamic_) {
        if (!body->co->isActive()) continue;
        asleep = false;
        const Pose pose = body->objectPose(body->co->getWorldTransform());
        Transform& transform = body->object->transform();
        transform.setPosition(pose.position);
        transform.setRotation(pose.rotation);
        // Read back, so that float round trips through a parent do not look
        // like a component moving the object.
        body->lastPose = readPose(*body->object);
    }
    asleep_ = asleep;
}

// `contactsStand`: no contact came or went since the last step.
void PhysicsSystem::sendNotices(bool contactsStand) {
    // The events are only rewritten here; what a component does while it is
    // told (hiding, moving, destroying) changes the tracker, not them, and
    // the colliders named stay alive until the step ends.
    if (contactsStand) {
        contacts_.repeat(triggerEvents_, began_);
    } else {
        contacts_.update(bullet_.dispatcher(), triggerEvents_, began_);
    }
    sendEndedOverlaps();
    for (const ColliderPair& pair : triggerEvents_.left) tellPair(TriggerNotice::Left, pair);
    for (const ColliderPair& pair : triggerEvents_.entered) tellPair(TriggerNotice::Entered, pair);
    for (const ColliderPair& pair : triggerEvents_.stays) tellPair(TriggerNotice::Stays, pair);
    for (const ContactBegan& contact : began_) tellCollision(contact);
    sendEndedOverlaps();
}

}  // namespace engine
