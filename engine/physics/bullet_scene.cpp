#include "engine/physics/internal/bullet_scene.h"

#include "engine/physics/internal/collision_groups.h"
#include "engine/physics/internal/physics_body.h"

namespace engine {

namespace {

struct WakeCallback : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* proxy) override {
        auto* co = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (!co->isStaticOrKinematicObject()) co->activate(true);
        return true;
    }
};

// Bullet's world, minus its visits to what stands still. The physics
// scene updates the bounds of everything it places itself (scenery,
// triggers, kinematic bodies, movers, teleported bodies), so only the
// bodies Bullet integrates need theirs updated; and a sleeping body (its
// velocity zeroed when it fell asleep) has no motion to predict.
class StepWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (body->isActive() && !body->isStaticOrKinematicObject()) updateSingleAabb(body);
        }
    }

protected:
    void predictUnconstraintMotion(btScalar timeStep) override {
        for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
            btRigidBody* body = m_nonStaticRigidBodies[i];
            if (!body->isActive() || body->isStaticOrKinematicObject()) continue;
            body->applyDamping(timeStep);
            body->predictIntegratedTransform(timeStep, body->getInterpolationWorldTransform());
        }
    }
};

// Bullet lays out 4096 contact manifolds and 4096 collision algorithms up
// front, 4.4 MB touched before the first step; a stage has far fewer pairs
// touching at once, and Bullet takes any beyond the pool from the heap.
std::unique_ptr<btDefaultCollisionConfiguration> makeCollisionConfig() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return std::make_unique<btDefaultCollisionConfiguration>(info);
}

}  // namespace

bool BulletScene::PairFilter::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) || !(b->m_collisionFilterGroup & a->m_collisionFilterMask))
        return false;
    const PhysicsBody* first = bodyOf(static_cast<btCollisionObject*>(a->m_clientObject));
    const PhysicsBody* second = bodyOf(static_cast<btCollisionObject*>(b->m_clientObject));
    return !first || !second || first->object != second->object;
}

BulletScene::BulletScene()
    : config_(makeCollisionConfig()),
      dispatcher_(std::make_unique<btCollisionDispatcher>(config_.get())),
      broadphase_(std::make_unique<btDbvtBroadphase>()),
      solver_(std::make_unique<btSequentialImpulseConstraintSolver>()),
      world_(std::make_unique<StepWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get())) {
    world_->setGravity(gravity_);
    // Scenery that never moves keeps its bounds; what moves is updated by
    // Bullet (awake bodies) or by the sync (everything moved by hand).
    world_->setForceUpdateAllAabbs(false);
    world_->getPairCache()->setOverlapFilterCallback(&filter_);
}

BulletScene::~BulletScene() {
    // Bodies belong to the physics system, which removes them first.
    world_.reset();
}

void BulletScene::add(btCollisionObject& co, int group) {
    if (btRigidBody* rigid = btRigidBody::upcast(&co)) {
        world_->addRigidBody(rigid, group, groups::maskOf(group));
    } else {
        world_->addCollisionObject(&co, group, groups::maskOf(group));
    }
}

void BulletScene::remove(btCollisionObject& co) { world_->removeCollisionObject(&co); }

void BulletScene::wakeAround(const btVector3& aabbMin, const btVector3& aabbMax) {
    WakeCallback wake;
    broadphase_->aabbTest(aabbMin, aabbMax, wake);
}

void BulletScene::forgetTriggerContacts() {
    for (int i = 0; i < dispatcher_->getNumManifolds(); ++i) {
        btPersistentManifold* manifold = dispatcher_->getManifoldByIndexInternal(i);
        const PhysicsBody* a = bodyOf(manifold->getBody0());
        const PhysicsBody* b = bodyOf(manifold->getBody1());
        if ((a && a->isTrigger()) || (b && b->isTrigger())) manifold->clearManifold();
    }
}

void BulletScene::step(float seconds) { world_->stepSimulation(seconds, 1, seconds); }

bool BulletScene::stepAsleep() {
    const int manifolds = dispatcher_->getNumManifolds();
    world_->computeOverlappingPairs();
    return dispatcher_->getNumManifolds() == manifolds;
}

}  // namespace engine
