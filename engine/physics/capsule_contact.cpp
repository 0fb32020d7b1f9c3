/*
 * Works out the contact direction between a capsule, given as its core segment, and a box, sphere,
 * capsule or one child of a compound. exactNormal picks the routine by shape type; each finds a
 * pair of closest points and normalFrom turns their gap into a unit vector pointing from the shape
 * to the core. On false the normal is left as it was.
 */
#include "engine/physics/internal/capsule_contact.h"

namespace engine {

namespace {

// Alternating projections between two convex sets meet at their closest
// points; for the faces and segments here a few rounds are plenty.
constexpr int kRounds = 12;
constexpr float kConverged = 1e-12f;  // squared
constexpr float kTouching = 1e-10f;   // squared

btVector3 closestOnSegment(const Segment& s, const btVector3& p) {
    const btVector3 along = s.b - s.a;
    const float length2 = along.length2();
    // A segment of no length would divide by zero below; either end serves.
    if (length2 < kConverged) return s.a;
    // The share of the way from a to b. On a segment from x = 0 to 4, a point at x = 6 gives 24 /
    // 16 = 1.5, clamped to 1, which is b.
    const float t = btClamped((p - s.a).dot(along) / length2, 0.0f, 1.0f);
    return s.a + along * t;
}

btVector3 clampToBox(const btVector3& p, const btVector3& half) {
    return {btClamped(p.x(), -half.x(), half.x()), btClamped(p.y(), -half.y(), half.y()),
            btClamped(p.z(), -half.z(), half.z())};
}

bool normalFrom(const btVector3& onCore, const btVector3& onShape, btVector3& normal) {
    const btVector3 gap = onCore - onShape;
    // Points this close give no dependable direction.
    if (gap.length2() < kTouching) return false;
    normal = gap.normalized();
    return true;
}

bool boxNormal(const Segment& core, const btBoxShape& box, const btTransform& where, btVector3& normal) {
    // In the box's own axes it is centred and unrotated, so clamping a point gives the closest
    // point of the box.
    const btTransform toLocal = where.inverse();
    const Segment local{toLocal * core.a, toLocal * core.b};
    const btVector3 half = box.getHalfExtentsWithMargin();
    btVector3 onCore = (local.a + local.b) * 0.5f;
    for (int i = 0; i < kRounds; ++i) {
        // With half extents 1 and a core from (0, 2, 0) to (4, 2, 0), the start (2, 2, 0) clamps
        // to (1, 1, 0), which moves the core point to (1, 2, 0). The next round changes nothing,
        // and the normal is (0, 1, 0).
        const btVector3 next = closestOnSegment(local, clampToBox(onCore, half));
        const bool settled = (next - onCore).length2() < kConverged;
        onCore = next;
        if (settled) break;
    }
    btVector3 localNormal;
    if (!normalFrom(onCore, clampToBox(onCore, half), localNormal)) return false;
    // Only the rotation applies, since a direction has no position.
    normal = where.getBasis() * localNormal;
    return true;
}

bool capsuleNormal(const Segment& core, const btCapsuleShape& capsule, const btTransform& where, btVector3& normal) {
    btVector3 axis(0, 0, 0);
    axis[capsule.getUpAxis()] = capsule.getHalfHeight();
    const Segment other{where * -axis, where * axis};
    btVector3 onCore = (core.a + core.b) * 0.5f;
    btVector3 onOther = closestOnSegment(other, onCore);
    for (int i = 0; i < kRounds; ++i) {
        const btVector3 next = closestOnSegment(core, onOther);
        const bool settled = (next - onCore).length2() < kConverged;
        onCore = next;
        // Renewed before the loop can end, so the final two points belong together.
        onOther = closestOnSegment(other, onCore);
        if (settled) break;
    }
    return normalFrom(onCore, onOther, normal);
}

}  // namespace

bool exactNormal(const Segment& core, const btCollisionShape& shape, const btTransform& where, int child,
                 btVector3& normal) {
    if (shape.isCompound()) {
        const auto& compound = static_cast<const btCompoundShape&>(shape);
        if (child < 0 || child >= compound.getNumChildShapes()) return false;
        return exactNormal(core, *compound.getChildShape(child), where * compound.getChildTransform(child), -1, normal);
    }
    switch (shape.getShapeType()) {
        case BOX_SHAPE_PROXYTYPE: return boxNormal(core, static_cast<const btBoxShape&>(shape), where, normal);
        case SPHERE_SHAPE_PROXYTYPE: {
            const btVector3 centre = where.getOrigin();
            return normalFrom(closestOnSegment(core, centre), centre, normal);
        }
        case CAPSULE_SHAPE_PROXYTYPE:
            return capsuleNormal(core, static_cast<const btCapsuleShape&>(shape), where, normal);
        default: return false;
    }
}

}  // namespace engine
