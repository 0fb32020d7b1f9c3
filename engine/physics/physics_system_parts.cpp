// What rigid bodies and character movers ask of the physics system between
// steps. A part asking about its own body gets it built first, so a body
// shown during a step can be pushed or moved at once.
#include <algorithm>

#include "engine/physics/character_mover.h"
#include "engine/physics/internal/body_factory.h"
#include "engine/physics/internal/mover_motion.h"
#include "engine/physics/internal/notice_delivery.h"
#include "engine/physics/internal/physics_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

constexpr float kGroundReach = 0.01f;  // beyond twice the skin width

PhysicsBody* find(const std::unordered_map<const SceneObject*, std::vector<PhysicsBody*>>& byObject,
                  const SceneObject& object, BodyKind kind) {
    auto it = byObject.find(&object);
    if (it == byObject.end()) return nullptr;
    for (PhysicsBody* body : it->second)
        if (body->kind == kind) return body;
    return nullptr;
}

}  // namespace

PhysicsBody* PhysicsSystem::bodyOf(const RigidBody& body) {
    flushDirty(&body.object());
    return find(byObject_, body.object(), BodyKind::Dynamic);
}

PhysicsBody* PhysicsSystem::bodyOf(const CharacterMover& mover) {
    flushDirty(&mover.object());
    return find(byObject_, mover.object(), BodyKind::Mover);
}

Vec3 PhysicsSystem::velocity(const RigidBody& body) {
    PhysicsBody* b = bodyOf(body);
    return b ? toVec3(b->rigid()->getLinearVelocity()) : Vec3(0.0f);
}

void PhysicsSystem::setVelocity(RigidBody& body, const Vec3& velocity) {
    PhysicsBody* b = bodyOf(body);
    if (!b || !b->isDynamic()) return;
    stir();
    b->rigid()->setLinearVelocity(toBt(velocity));
    b->rigid()->activate(true);
}

Vec3 PhysicsSystem::angularVelocity(const RigidBody& body) {
    PhysicsBody* b = bodyOf(body);
    return b ? toVec3(b->rigid()->getAngularVelocity()) : Vec3(0.0f);
}

void PhysicsSystem::setAngularVelocity(RigidBody& body, const Vec3& velocity) {
    PhysicsBody* b = bodyOf(body);
    if (!b || !b->isDynamic()) return;
    stir();
    b->rigid()->setAngularVelocity(toBt(velocity));
    b->rigid()->activate(true);
}

void PhysicsSystem::addImpulse(RigidBody& body, const Vec3& impulse, const Vec3* worldPoint) {
    PhysicsBody* b = bodyOf(body);
    if (!b || !b->isDynamic()) return;
    stir();
    btRigidBody& rigid = *b->rigid();
    rigid.activate(true);
    if (worldPoint) {
        rigid.applyImpulse(toBt(impulse), toBt(*worldPoint) - rigid.getCenterOfMassPosition());
    } else {
        rigid.applyCentralImpulse(toBt(impulse));
    }
}

bool PhysicsSystem::isSleeping(const RigidBody& body) {
    PhysicsBody* b = bodyOf(body);
    return b && b->isDynamic() && !b->co->isActive();
}

void PhysicsSystem::wakeUp(RigidBody& body) {
    if (PhysicsBody* b = bodyOf(body)) {
        stir();
        b->co->activate(true);
    }
}

void PhysicsSystem::move(CharacterMover& mover, const Vec3& displacement) {
    SceneObject& object = mover.object();
    stir();
    PhysicsBody* body = bodyOf(mover);
    if (!body) {
        // Switched off: it moves without colliding. Hidden: it stays.
        if (object.isShown() && !object.isDestroyed()) object.transform().translate(displacement, Space::World);
        return;
    }
    syncPlaced(*body);  // a component may have placed it since the last step
    std::vector<MoverContact> contacts;
    const Vec3 moved = slideMover(bullet_, *body, displacement, mover.skinWidth, contacts);
    object.transform().setPosition(body->lastPose.position + moved);
    body->lastPose = readPose(object);

    // Told after the move is done, once per collider: a component told may move again.
    std::vector<MoverHit> hits;
    for (const MoverContact& contact : contacts) {
        Collider* collider = contact.body->colliderAt(contact.child);
        auto seen = [&](const MoverHit& hit) { return hit.collider == collider; };
        if (!collider || std::any_of(hits.begin(), hits.end(), seen)) continue;
        hits.push_back({&mover, collider, &collider->object(), contact.point, contact.normal, contact.direction,
                        contact.travelled});
    }
    for (const MoverHit& hit : hits) tellMoverHit(object, hit);
}

bool PhysicsSystem::isGrounded(const CharacterMover& mover) {
    PhysicsBody* body = bodyOf(mover);
    if (!body) return false;
    syncPlaced(*body);
    return groundUnder(bullet_, *body, 2.0f * mover.skinWidth + kGroundReach);
}

}  // namespace engine
