/*
 * Each update reads Bullet's manifolds into two scratch lists, one of trigger overlaps and one of
 * solid touches, then sorts each and walks it against the list kept from the last update. Trigger
 * pairs come out as left, entered or staying; solid pairs are reported only when they begin. The
 * scratch and kept lists then swap, so what was found becomes the base of the next comparison.
 * Because the kept lists hold plain pointers, forget must be called for a collider before it is
 * destroyed.
 */
#include "engine/physics/internal/contact_tracker.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/internal/physics_body.h"

namespace engine {

namespace {

// Pairs are kept in the order their colliders were made, so notices go
// out in the same order on every run.
bool before(const ColliderPair& x, const ColliderPair& y) {
    return std::pair(x.a->sequence(), x.b->sequence()) < std::pair(y.a->sequence(), y.b->sequence());
}

// Gives a pair one form whichever way round Bullet lists it, so that equality, std::unique and the
// sorted walks recognise it.
ColliderPair ordered(Collider* first, Collider* second) {
    return first->sequence() < second->sequence() ? ColliderPair{first, second} : ColliderPair{second, first};
}

// By the time contacts are read the step has already changed a dynamic body's velocity, so the
// value saved beforehand is used. A kinematic body gives its current velocity, and whatever is
// left counts as still.
Vec3 velocityAsMet(const PhysicsBody& body) {
    if (body.isDynamic()) return body.velocityBeforeStep;
    if (body.kinematic && body.rigid()) return toVec3(body.rigid()->getLinearVelocity());
    return Vec3(0.0f);
}

bool has(const Collider* collider, const ColliderPair& pair) { return pair.a == collider || pair.b == collider; }

}  // namespace

void ContactTracker::update(btCollisionDispatcher& dispatcher, TriggerEvents& triggers,
                            std::vector<ContactBegan>& began) {
    read(dispatcher);
    diffTriggers(triggers);
    diffTouches(began);
}

// Leaves overlaps_ and touching_ alone, so the next update still compares with the right step.
void ContactTracker::repeat(TriggerEvents& triggers, std::vector<ContactBegan>& began) const {
    triggers.left.clear();
    triggers.entered.clear();
    triggers.stays.assign(overlaps_.begin(), overlaps_.end());
    began.clear();
}

void ContactTracker::read(btCollisionDispatcher& dispatcher) {
    foundOverlaps_.clear();
    foundTouches_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const int points = manifold->getNumContacts();
        const PhysicsBody* body0 = bodyOf(manifold->getBody0());
        const PhysicsBody* body1 = bodyOf(manifold->getBody1());
        // Bullet can hold a manifold with no points while two bodies are merely near each other;
        // that is no contact.
        if (points == 0 || !body0 || !body1) continue;
        if (body0->isTrigger() || body1->isTrigger()) {
            // Bullet keeps points a little apart too; only an overlap counts.
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                Collider* c0 = body0->colliderAt(point.m_index0);
                Collider* c1 = body1->colliderAt(point.m_index1);
                // A negative distance means penetration. Several points may add the same pair
                // here; diffTriggers removes the repeats.
                if (point.getDistance() < 0.0f && c0 && c1) foundOverlaps_.push_back(ordered(c0, c1));
            }
            continue;
        }
        // A manifold holds the points of one child pair of the two bodies.
        const btManifoldPoint& first = manifold->getContactPoint(0);
        Collider* c0 = body0->colliderAt(first.m_index0);
        Collider* c1 = body1->colliderAt(first.m_index1);
        if (!c0 || !c1) continue;
        Touch touch;
        const ColliderPair pair = ordered(c0, c1);
        touch.keyed = {pair, pair.a->sequence(), pair.b->sequence()};
        touch.found = foundTouches_.size();
        // Borrowed from Bullet and read again by contactBegan within the same update, before
        // another step can release it.
        touch.manifold = manifold;
        // Bullet's body order need not follow creation order, so this records which body belongs
        // to pair.a and, later, which way the normal points.
        touch.aIsBody0 = pair.a == c0;
        touch.bodyA = touch.aIsBody0 ? body0 : body1;
        touch.bodyB = touch.aIsBody0 ? body1 : body0;
        foundTouches_.push_back(touch);
    }
}

// Walks two sorted lists together, taking the smaller head each time. With pairs 1-2 and 1-5
// before and 1-2 and 3-4 now, 1-2 stays, 1-5 has left and 3-4 has entered.
void ContactTracker::diffTriggers(TriggerEvents& triggers) {
    std::sort(foundOverlaps_.begin(), foundOverlaps_.end(), before);
    // std::unique drops only neighbouring repeats, so the sort must come first.
    foundOverlaps_.erase(std::unique(foundOverlaps_.begin(), foundOverlaps_.end()), foundOverlaps_.end());
    triggers.left.clear();
    triggers.entered.clear();
    triggers.stays.clear();
    auto was = overlaps_.begin();
    auto now = foundOverlaps_.begin();
    while (was != overlaps_.end() || now != foundOverlaps_.end()) {
        if (now == foundOverlaps_.end() || (was != overlaps_.end() && before(*was, *now))) {
            triggers.left.push_back(*was++);
        } else if (was == overlaps_.end() || before(*now, *was)) {
            triggers.entered.push_back(*now++);
        } else {
            triggers.stays.push_back(*now++);
            ++was;
        }
    }
    overlaps_.swap(foundOverlaps_);
}

void ContactTracker::diffTouches(std::vector<ContactBegan>& began) {
    began.clear();
    nowTouching_.clear();
    // std::sort may reorder equal keys; comparing `found` keeps a pair's manifolds in the order
    // they were read.
    std::sort(foundTouches_.begin(), foundTouches_.end(), [](const Touch& x, const Touch& y) {
        return x.keyed < y.keyed || (!(y.keyed < x.keyed) && x.found < y.found);
    });
    auto was = touching_.begin();  // both lists sorted: one walk finds what is new
    for (std::size_t i = 0; i < foundTouches_.size();) {
        // Two colliders can share several manifolds. The run [i, end) gathers them, so the pair
        // gives one notice holding all their points.
        std::size_t end = i;
        while (end < foundTouches_.size() && foundTouches_[end].keyed.pair == foundTouches_[i].keyed.pair) ++end;
        const KeyedPair& keyed = foundTouches_[i].keyed;
        nowTouching_.push_back(keyed);
        while (was != touching_.end() && *was < keyed) ++was;
        // Reported only if absent last time: with 1-2 touching before and 1-2 and 1-3 now, only
        // 1-3 begins. Pairs that stopped touching drop out without a notice.
        if (was == touching_.end() || keyed < *was) began.push_back(contactBegan(i, end));
        i = end;
    }
    touching_.swap(nowTouching_);
}

// What both sides of a pair that began to touch are told, from its
// manifolds foundTouches_[begin, end).
ContactBegan ContactTracker::contactBegan(std::size_t begin, std::size_t end) const {
    const ColliderPair pair = foundTouches_[begin].keyed.pair;
    ContactBegan contact;
    contact.a = pair.a;
    contact.b = pair.b;
    const Touch& some = foundTouches_[begin];
    // The velocity of a as seen from b, negated for the other side: if a moves at 3 along x and b
    // is still, toA gets 3 and toB gets -3.
    const Vec3 relative = velocityAsMet(*some.bodyA) - velocityAsMet(*some.bodyB);
    contact.toA = {pair.b, &pair.b->object(), pair.b->attachedRigidBody(), {}, relative};
    contact.toB = {pair.a, &pair.a->object(), pair.a->attachedRigidBody(), {}, -relative};
    for (std::size_t t = begin; t < end; ++t) {
        const btPersistentManifold& manifold = *foundTouches_[t].manifold;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& p = manifold.getContactPoint(j);
            // The two surface points differ by the gap or penetration, so both sides are given the
            // midpoint.
            const Vec3 at = toVec3((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
            // Bullet's normal points out of body 1 toward body 0.
            const Vec3 towardA = toVec3(foundTouches_[t].aIsBody0 ? p.m_normalWorldOnB : -p.m_normalWorldOnB);
            contact.toA.contacts.push_back({at, towardA, p.getDistance()});
            contact.toB.contacts.push_back({at, -towardA, p.getDistance()});
        }
    }
    return contact;
}

// Overlaps move to ended_ so that their left notice can still be sent, while touches vanish
// silently. A collider that returns and touches the same thing therefore begins a new contact.
void ContactTracker::forget(const Collider& collider) {
    for (const ColliderPair& pair : overlaps_)
        if (has(&collider, pair)) ended_.push_back(pair);
    std::erase_if(overlaps_, [&](const ColliderPair& pair) { return has(&collider, pair); });
    std::erase_if(touching_, [&](const KeyedPair& keyed) { return has(&collider, keyed.pair); });
}

// Swapping empties ended_ before the caller handles the result, so pairs that end while notices go
// out collect for the next call.
std::vector<ColliderPair> ContactTracker::takeEnded() {
    std::vector<ColliderPair> ended;
    ended.swap(ended_);
    return ended;
}

}  // namespace engine
