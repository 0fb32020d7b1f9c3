// The Bullet world of one engine world: broadphase, narrowphase, solver
// and the filter that keeps an object's own colliders from pairing.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <memory>

#include <btBulletDynamicsCommon.h>

namespace engine {

class BulletScene {
public:
    BulletScene();
    ~BulletScene();
    BulletScene(const BulletScene&) = delete;
    BulletScene& operator=(const BulletScene&) = delete;

    btDiscreteDynamicsWorld& world() { return *world_; }
    const btDiscreteDynamicsWorld& world() const { return *world_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }
    const btVector3& gravity() const { return gravity_; }

    void add(btCollisionObject& co, int group);
    void remove(btCollisionObject& co);
    // Wakes the dynamic bodies whose bounds meet the box (something they
    // rested on went away).
    void wakeAround(const btVector3& aabbMin, const btVector3& aabbMax);
    // Drops the contact points kept from earlier steps for pairs with a
    // trigger, so that the step finds their overlaps afresh (kept points
    // are right for stacking bodies, not for telling whether two overlap).
    void forgetTriggerContacts();
    void step(float seconds);
    // What a step does in a world where nothing is awake but triggers and
    // movers and nothing moved: only the broadphase's own upkeep (which may
    // drop pairs that stopped overlapping). Returns whether every contact
    // manifold stayed.
    bool stepAsleep();

private:
    struct PairFilter : btOverlapFilterCallback {
        bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;
    };

    btVector3 gravity_{0.0f, -9.81f, 0.0f};
    std::unique_ptr<btDefaultCollisionConfiguration> config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    PairFilter filter_;
};

}  // namespace engine
