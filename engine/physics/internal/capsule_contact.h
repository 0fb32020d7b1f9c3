// The exact surface normal between a mover's capsule and a box, sphere or
// capsule it touches. Bullet's sweeps (and its closest-point search on
// parallel faces) give normals only to a few thousandths; sliding along a
// wall on such a normal drifts off it, upward for instance. Here the
// closest points of the capsule's core segment and the other shape's core
// are found directly.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <btBulletCollisionCommon.h>

namespace engine {

struct Segment {
    btVector3 a, b;
};

// The normal out of `shape` (placed at `where`; a compound's child is
// looked up by `child`) toward the segment. False when the segment reaches
// into the shape's core, or for other kinds of shape.
bool exactNormal(const Segment& core, const btCollisionShape& shape, const btTransform& where, int child,
                 btVector3& normal);

}  // namespace engine
