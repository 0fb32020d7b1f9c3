// Which collision objects the broadphase pairs at all. A group says who owns
// a collider (scenery, a body, a mover) and whether it is a trigger. Two
// scenery colliders never pair, so static scenery never sets off a trigger
// and costs nothing against other scenery; movers find solids by their own
// sweeps, so their capsule pairs only with bodies and triggers.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

namespace engine::groups {

enum : int {
    SceneSolid = 1 << 0,
    SceneTrigger = 1 << 1,
    BodySolid = 1 << 2,       // a dynamic rigid body
    KinematicSolid = 1 << 3,  // a kinematic rigid body
    BodyTrigger = 1 << 4,     // a trigger on an object with a rigid body
    MoverSolid = 1 << 5,      // a mover's capsule, and solids on a mover's object
    MoverTrigger = 1 << 6,    // a trigger on a mover's object
};

inline constexpr int kAll = (1 << 7) - 1;
inline constexpr int kTriggers = SceneTrigger | BodyTrigger | MoverTrigger;
// What a mover's sweeps stop at and is pushed out of (dynamic bodies are
// pushed by the mover instead).
inline constexpr int kMoverBlockers = SceneSolid | BodySolid | KinematicSolid | MoverSolid;
inline constexpr int kMoverPushers = SceneSolid | KinematicSolid | MoverSolid;

// Whether colliders of groups a and b may touch or overlap.
constexpr bool pairs(int a, int b) {
    const int both = a | b;
    if (both & (BodySolid | BodyTrigger | MoverTrigger)) return true;
    return (both & SceneTrigger) && (both & (KinematicSolid | MoverSolid));
}

constexpr int maskOf(int group) {
    int mask = 0;
    for (int other = 1; other < kAll; other <<= 1)
        if (pairs(group, other)) mask |= other;
    return mask;
}

static_assert(!pairs(SceneSolid, SceneTrigger) && !pairs(SceneTrigger, SceneTrigger), "scenery never pairs");
static_assert(!pairs(MoverSolid, SceneSolid) && pairs(MoverSolid, SceneTrigger));
static_assert(pairs(BodySolid, SceneSolid) && !pairs(KinematicSolid, SceneSolid));

}  // namespace engine::groups
