// Turns the contacts Bullet found in a step into notices: trigger overlaps
// diffed against the previous step (entered, stays, left) and solid
// contacts that began this step (a collision for each side). Colliders that
// leave the simulation are forgotten at once; their overlaps end with a
// left notice that waits to be sent.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/physics/physics.h"

class btCollisionDispatcher;
class btPersistentManifold;

namespace engine {

class Collider;
struct PhysicsBody;

// Two colliders, the one made first as `a`.
struct ColliderPair {
    Collider* a = nullptr;
    Collider* b = nullptr;
    friend bool operator==(const ColliderPair&, const ColliderPair&) = default;
};

struct TriggerEvents {
    std::vector<ColliderPair> left, entered, stays;
};

// A contact that began: what each side is told.
struct ContactBegan {
    Collider* a = nullptr;
    Collider* b = nullptr;
    Collision toA, toB;
};

class ContactTracker {
public:
    // Reads this step's contact manifolds. Events are replaced, not added to.
    void update(btCollisionDispatcher& dispatcher, TriggerEvents& triggers, std::vector<ContactBegan>& began);
    // The same for a step that found just what the last one did: every
    // overlap stays, nothing enters, leaves or begins.
    void repeat(TriggerEvents& triggers, std::vector<ContactBegan>& began) const;
    // The collider left the simulation (hidden, disabled, destroyed).
    void forget(const Collider& collider);
    // Overlaps ended by forget, in the order they ended; empties the list.
    std::vector<ColliderPair> takeEnded();
    bool hasEnded() const { return !ended_.empty(); }
    std::size_t overlapCount() const { return overlaps_.size(); }

private:
    // A pair with its colliders' creation numbers, to sort by without
    // reaching into the colliders.
    struct KeyedPair {
        ColliderPair pair;
        std::uint64_t first = 0, second = 0;
        bool operator<(const KeyedPair& o) const { return first != o.first ? first < o.first : second < o.second; }
    };
    struct Touch {
        KeyedPair keyed;
        std::size_t found = 0;  // the order Bullet listed it in, to keep ties in that order
        const btPersistentManifold* manifold = nullptr;
        const PhysicsBody* bodyA = nullptr;  // the body of pair.a
        const PhysicsBody* bodyB = nullptr;
        bool aIsBody0 = true;
    };

    void read(btCollisionDispatcher& dispatcher);
    void diffTriggers(TriggerEvents& triggers);
    void diffTouches(std::vector<ContactBegan>& began);
    ContactBegan contactBegan(std::size_t begin, std::size_t end) const;

    std::vector<ColliderPair> overlaps_;  // at the last step, sorted
    std::vector<KeyedPair> touching_;     // at the last step, sorted
    std::vector<ColliderPair> ended_;
    // This step's findings, kept to reuse their memory.
    std::vector<ColliderPair> foundOverlaps_;
    std::vector<Touch> foundTouches_;
    std::vector<KeyedPair> nowTouching_;
};

}  // namespace engine
