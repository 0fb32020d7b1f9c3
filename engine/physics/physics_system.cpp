#include "engine/physics/internal/physics_system.h"

#include <algorithm>
#include <cassert>

#include "engine/physics/character_mover.h"
#include "engine/physics/internal/body_factory.h"
#include "engine/physics/internal/collision_groups.h"
#include "engine/physics/internal/notice_delivery.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace engine {

namespace {

constexpr float kWakeReach = 0.05f;

// Who owns the colliders of an object decides their groups.
enum class Owner { Scenery, Body, KinematicBody, Mover };

int triggerGroup(Owner owner) {
    switch (owner) {
        case Owner::Scenery: return groups::SceneTrigger;
        case Owner::Mover: return groups::MoverTrigger;
        default: return groups::BodyTrigger;
    }
}

template <class T>
T* firstCreated(const SceneObject& object) {
    for (T* part : object.getComponents<T>())
        if (part->isCreated()) return part;
    return nullptr;
}

}  // namespace

PhysicsSystem::PhysicsSystem(World& world) : world_(world) {}

PhysicsSystem::~PhysicsSystem() {
    for (auto& body : bodies_) bullet_.remove(*body->co);
}

PhysicsSystem* PhysicsSystem::of(World& world) { return world.coreSystems().physics; }

// --- parts -------------------------------------------------------------------

void PhysicsSystem::partShown(Component& part) {
    restless_ = true;
    dirty_.push_back(part.object().ref());
}

void PhysicsSystem::partHidden(Component& part) {
    restless_ = true;
    if (auto* collider = dynamic_cast<Collider*>(&part)) colliderGone(*collider);
    dirty_.push_back(part.object().ref());
}

void PhysicsSystem::partDestroyed(Component& part) {
    restless_ = true;
    // Bodies point at their parts, so they go now, and the overlaps of a
    // dying collider are told while it still exists.
    if (auto* collider = dynamic_cast<Collider*>(&part)) colliderGone(*collider);
    removeBodiesOf(part.object());
    sendEndedOverlaps();
}

void PhysicsSystem::partChanged(Component& /*part*/) {
    changed_ = true;
    restless_ = true;
}

void PhysicsSystem::forceAdded(RigidBody& /*body*/) { stir(); }

void PhysicsSystem::colliderGone(const Collider& collider) {
    contacts_.forget(collider);
    std::erase_if(disabled_, [&](const Watched& w) { return w.collider == &collider; });
}

void PhysicsSystem::sendEndedOverlaps() {
    // Telling may end more overlaps (a component hides something); those
    // are told in the same loop.
    if (sending_) return;
    sending_ = true;
    while (contacts_.hasEnded())
        for (const ColliderPair& pair : contacts_.takeEnded()) tellPair(TriggerNotice::Left, pair);
    sending_ = false;
}

PhysicsCounts PhysicsSystem::counts() const {
    PhysicsCounts counts;
    counts.bodies = bodies_.size();
    for (const auto& body : bodies_) {
        if (!body->isDynamic()) continue;
        ++counts.dynamicBodies;
        if (body->co->isActive()) ++counts.awakeBodies;
    }
    counts.triggerOverlaps = contacts_.overlapCount();
    counts.asleepSteps = asleepSteps_;
    return counts;
}

// --- building ------------------------------------------------------------------

// A collider that has not started yet waits, so that no notice reaches its
// object before the object's components have started.
bool PhysicsSystem::readyToBuild(const SceneObject& object) const {
    if (!object.isShown() || object.isDestroyed()) return true;
    for (const Collider* collider : object.getComponents<Collider>())
        if (collider->isCreated() && collider->isEnabled() && !collider->isStarted()) return false;
    return true;
}

void PhysicsSystem::flushDirty(const SceneObject* evenIfUnstarted) {
    if (dirty_.empty()) return;
    std::vector<ObjectRef> due;
    due.swap(dirty_);
    std::vector<const SceneObject*> done;
    for (const ObjectRef& ref : due) {
        SceneObject* object = ref.get();
        if (!object || std::find(done.begin(), done.end(), object) != done.end()) continue;
        if (object != evenIfUnstarted && !readyToBuild(*object)) {
            dirty_.push_back(ref);
            continue;
        }
        done.push_back(object);
        rebuild(*object);
    }
}

void PhysicsSystem::rebuild(SceneObject& object) {
    removeBodiesOf(object);
    std::erase_if(disabled_, [&](const Watched& w) { return w.object.get() == &object; });
    if (object.isShown() && !object.isDestroyed()) buildBodies(object);
}

void PhysicsSystem::buildBodies(SceneObject& object) {
    RigidBody* rigidBody = firstCreated<RigidBody>(object);
    CharacterMover* mover = firstCreated<CharacterMover>(object);
    if (rigidBody && mover) {
        world_.log().write("\"" + object.name() + "\" has a RigidBody and a CharacterMover: the mover is left out");
        mover = nullptr;
    }
    const Owner owner = rigidBody ? (rigidBody->isKinematic() ? Owner::KinematicBody : Owner::Body)
                                  : (mover ? Owner::Mover : Owner::Scenery);
    std::vector<Collider*> solids;
    for (Collider* collider : object.getComponents<Collider>()) {
        if (!collider->isCreated()) continue;
        if (!collider->isEnabled()) {
            disabled_.push_back({object.ref(), collider});
        } else if (collider->isMover()) {
            if (collider == mover) addBody(makeMoverBody(*mover));
        } else if (collider->isTrigger) {
            addBody(makeTriggerBody(*collider, triggerGroup(owner)));
        } else if (rigidBody) {
            solids.push_back(collider);
        } else {
            addBody(makeSceneryBody(*collider, owner == Owner::Mover ? groups::MoverSolid : groups::SceneSolid));
        }
    }
    if (rigidBody) addBody(makeRigidBody(*rigidBody, solids, bullet_.gravity(), world_.log()));
}

void PhysicsSystem::addBody(std::unique_ptr<PhysicsBody> body) {
    PhysicsBody& added = *body;
    added.index = bodies_.size();
    added.co->setUserPointer(&added);
    restless_ = true;
    bodies_.push_back(std::move(body));
    byObject_[added.object].push_back(&added);
    if (added.isDynamic()) dynamic_.push_back(&added);
    if (added.kind == BodyKind::Mover) movers_.push_back(&added);
    if (added.rigidBody && !added.isDynamic()) kinematicParts_.push_back(&added);
    if (added.kinematic && added.kind != BodyKind::Mover) {
        added.settling = true;  // put to sleep once it has stood still
        settling_.push_back(&added);
    }
    bullet_.add(*added.co, added.group);
}

void PhysicsSystem::removeBodiesOf(const SceneObject& object) {
    auto it = byObject_.find(&object);
    if (it == byObject_.end()) return;
    const std::vector<PhysicsBody*> going = std::move(it->second);
    byObject_.erase(it);
    for (PhysicsBody* body : going) removeBody(*body);
}

void PhysicsSystem::removeBody(PhysicsBody& body) {
    restless_ = true;
    btCollisionObject& co = *body.co;
    btVector3 low, high;
    co.getCollisionShape()->getAabb(co.getWorldTransform(), low, high);
    bullet_.remove(co);
    // Bodies asleep on it would hang in the air.
    const btVector3 reach(kWakeReach, kWakeReach, kWakeReach);
    if (!body.isTrigger() && !unloading_) bullet_.wakeAround(low - reach, high + reach);
    for (std::vector<PhysicsBody*>* list : {&dynamic_, &movers_, &kinematicParts_, &settling_}) std::erase(*list, &body);
    const std::size_t index = body.index;
    assert(index < bodies_.size() && bodies_[index].get() == &body);
    if (index + 1 != bodies_.size()) {
        bodies_[index] = std::move(bodies_.back());
        bodies_[index]->index = index;
    }
    bodies_.pop_back();
}

}  // namespace engine
