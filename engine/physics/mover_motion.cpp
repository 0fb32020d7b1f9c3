#include "engine/physics/internal/mover_motion.h"

#include <algorithm>

#include "engine/physics/internal/bullet_scene.h"
#include "engine/physics/internal/capsule_contact.h"
#include "engine/physics/internal/collision_groups.h"
#include "engine/physics/internal/physics_body.h"

namespace engine {

namespace {

constexpr int kMaxSlides = 4;     // sweeps per move: the move, then up to three slides
constexpr int kMaxPushes = 4;     // push-out rounds per step
constexpr float kMinMove = 1e-5f;
// A hit whose surface faces across the motion (or away) does not block:
// the capsule touching the floor still moves along it. Sweep normals are
// only good to a few thousandths, hence the margin; a wall grazed at a
// smaller angle is let in by a hair and pushed out after the step.
constexpr float kAcross = 0.01f;
constexpr float kPenetrationSlop = 1e-4f;
constexpr float kPushGap = 1e-3f;  // left between the capsule and what pushed it
constexpr float kGroundFacing = 0.7f;  // cosine: within about 45 degrees of up
constexpr float kSameWay = 0.9f;       // cosine: an exact normal replaces a rough one this close

bool blocksMover(const btBroadphaseProxy* proxy, int groupsWanted, const SceneObject* self) {
    if (!(proxy->m_collisionFilterGroup & groupsWanted)) return false;
    const PhysicsBody* body = bodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return body && body->object != self;
}

// The nearest solid the capsule runs into, ignoring its own object.
class SweepCallback : public btCollisionWorld::ClosestConvexResultCallback {
public:
    SweepCallback(const SceneObject* self, const btVector3& from, const btVector3& to)
        : ClosestConvexResultCallback(from, to), self_(self), direction_((to - from).normalized()) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksMover(proxy, groups::kMoverBlockers, self_);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorld) override {
        const btVector3 normal = normalInWorld ? result.m_hitNormalLocal
                                               : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                     result.m_hitNormalLocal;
        if (normal.dot(direction_) > -kAcross) return m_closestHitFraction;
        child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        ClosestConvexResultCallback::addSingleResult(result, true);
        m_hitNormalWorld = normal.normalized();
        return result.m_hitFraction;
    }

    int child = -1;

private:
    const SceneObject* self_;
    btVector3 direction_;
};

// The deepest overlap of the capsule with what may push it.
class PenetrationCallback : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const btCollisionObject* me, const SceneObject* self) : me_(me), self_(self) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return blocksMover(proxy, groups::kMoverPushers, self_);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        if (point.getDistance() >= deepest) return 0;
        deepest = point.getDistance();
        // Bullet's normal points out of the second object toward the first.
        const bool meFirst = first->getCollisionObject() == me_;
        outward = meFirst ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        const btCollisionObjectWrapper* other = meFirst ? second : first;
        otherShape = other->getCollisionShape();  // a compound's child comes with its own place
        otherPlace = other->getWorldTransform();
        return 0;
    }

    btScalar deepest = -kPenetrationSlop;
    btVector3 outward{0, 0, 0};
    const btCollisionShape* otherShape = nullptr;
    btTransform otherPlace;

private:
    const btCollisionObject* me_;
    const SceneObject* self_;
};

const btConvexShape& capsuleOf(const PhysicsBody& mover) {
    return static_cast<const btConvexShape&>(*mover.shapes[0]);
}

btTransform at(const btVector3& origin) { return btTransform(btQuaternion::getIdentity(), origin); }

void place(BulletScene& scene, PhysicsBody& mover, const btVector3& origin) {
    mover.co->setWorldTransform(at(origin));
    scene.world().updateSingleAabb(mover.co.get());
}

// The capsule's straight core: its surface is everything within its radius.
Segment coreAt(const PhysicsBody& mover, const btVector3& position) {
    const auto& capsule = static_cast<const btCapsuleShape&>(*mover.shapes[0]);
    const btVector3 half(0, capsule.getHalfHeight(), 0);
    return {position - half, position + half};
}

// What is left of a move after touching a surface: the part along it, kept
// also along the crease with any surface touched before in this move.
btVector3 slideAlong(btVector3 rest, const btVector3& normal, const std::vector<btVector3>& earlier) {
    rest -= normal * rest.dot(normal);
    for (const btVector3& before : earlier) {
        if (rest.dot(before) >= 0.0f) continue;
        btVector3 crease = normal.cross(before);
        if (crease.length2() < 1e-8f) return btVector3(0, 0, 0);
        crease.normalize();
        rest = crease * rest.dot(crease);
    }
    return rest;
}

}  // namespace

Vec3 slideMover(BulletScene& scene, PhysicsBody& mover, const Vec3& displacement, float skin,
                std::vector<MoverContact>& hits) {
    const btVector3 start = mover.co->getWorldTransform().getOrigin();
    btVector3 position = start;
    btVector3 rest = toBt(displacement);
    std::vector<btVector3> touched;
    float travelled = 0.0f;
    for (int i = 0; i < kMaxSlides && rest.length() > kMinMove; ++i) {
        const float length = rest.length();
        const btVector3 direction = rest / length;
        SweepCallback sweep(mover.object, position, position + rest);
        scene.world().convexSweepTest(&capsuleOf(mover), at(position), at(position + rest), sweep);
        if (!sweep.hasHit()) {
            position += rest;
            travelled += length;
            break;
        }
        btVector3 normal = sweep.m_hitNormalWorld;
        // Stop where the gap along the surface's normal is the skin width.
        const float go = std::max(0.0f, sweep.m_closestHitFraction * length - skin / -normal.dot(direction));
        position += direction * go;
        travelled += go;
        const btCollisionObject& hit = *sweep.m_hitCollisionObject;
        btVector3 exact;
        if (exactNormal(coreAt(mover, position), *hit.getCollisionShape(), hit.getWorldTransform(), sweep.child, exact) &&
            exact.dot(direction) < 0.0f)
            normal = exact;
        hits.push_back({bodyOf(&hit), sweep.child, toVec3(sweep.m_hitPointWorld), toVec3(normal), toVec3(direction),
                        travelled});
        rest = slideAlong(direction * (length - go), normal, touched);
        touched.push_back(normal);
    }
    place(scene, mover, position);
    return toVec3(position - start);
}

Vec3 pushMoverOut(BulletScene& scene, PhysicsBody& mover) {
    const btVector3 start = mover.co->getWorldTransform().getOrigin();
    btVector3 position = start;
    for (int i = 0; i < kMaxPushes; ++i) {
        PenetrationCallback overlap(mover.co.get(), mover.object);
        scene.world().contactTest(mover.co.get(), overlap);
        if (overlap.deepest >= -kPenetrationSlop) break;
        // Bullet's penetration normal is rough too; a wall pushing for a long
        // time would lift the mover with it.
        btVector3 outward = overlap.outward, exact;
        if (exactNormal(coreAt(mover, position), *overlap.otherShape, overlap.otherPlace, -1, exact) &&
            exact.dot(outward) > kSameWay)
            outward = exact;
        position += outward * (-overlap.deepest + kPushGap);
        mover.co->setWorldTransform(at(position));
    }
    if (position != start) place(scene, mover, position);
    return toVec3(position - start);
}

bool groundUnder(BulletScene& scene, const PhysicsBody& mover, float distance) {
    const btVector3 from = mover.co->getWorldTransform().getOrigin();
    const btVector3 to = from - btVector3(0, distance, 0);
    SweepCallback sweep(mover.object, from, to);
    scene.world().convexSweepTest(&capsuleOf(mover), at(from), at(to), sweep);
    return sweep.hasHit() && sweep.m_hitNormalWorld.y() > kGroundFacing;
}

}  // namespace engine
