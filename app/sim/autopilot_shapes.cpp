/*
 * Measures colliders in world space under a given pose, which need not be the one they hold now.
 * Gaps to the wolf come from testing points on its axis against the collider's shape and then
 * taking off the wolf's radius. Reach and footprints work from the collider's corners or its
 * centre and radius instead. Poses carry both matrices because boxes are measured in local space,
 * while the results must be in world units.
 */
#include "app/sim/autopilot_shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/navigation/nav_mesh.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace sim {

namespace {

engine::Vec3 apply(const glm::mat4& m, const engine::Vec3& p) { return engine::Vec3(m * glm::vec4(p, 1.0f)); }

// A matrix column is a local axis seen in the world, so its length is the scale along that axis.
float axisLength(const glm::mat4& m, int axis) { return glm::length(engine::Vec3(m[axis])); }

float largestAxis(const glm::mat4& m) { return std::max({axisLength(m, 0), axisLength(m, 1), axisLength(m, 2)}); }

float boxDistance(const engine::BoxCollider& box, const Pose& pose, const engine::Vec3& point) {
    const engine::Vec3 rel = apply(pose.toLocal, point) - box.center;
    const engine::Vec3 half = box.size * 0.5f;
    const engine::Vec3 clamped = glm::clamp(rel, -half, half);
    // Outside the box: the nearest point is found in local space but the distance is taken in the
    // world, so that scale counts.
    if (clamped != rel) return glm::distance(point, apply(pose.toWorld, box.center + clamped));
    // Inside, the result is minus the way to the nearest face. With half size 1 and scale 2 on
    // every axis, a point at local x 0.7 is 0.3 * 2 = 0.6 deep and gives -0.6.
    float depth = (half.x - std::abs(rel.x)) * axisLength(pose.toWorld, 0);
    depth = std::min(depth, (half.y - std::abs(rel.y)) * axisLength(pose.toWorld, 1));
    depth = std::min(depth, (half.z - std::abs(rel.z)) * axisLength(pose.toWorld, 2));
    return -depth;
}

float segmentDistance(const engine::Vec3& a, const engine::Vec3& b, const engine::Vec3& point) {
    const engine::Vec3 ab = b - a;
    const float length2 = glm::dot(ab, ab);
    // Ends that coincide would divide by zero; t = 0 then measures to the single point.
    const float t = length2 > 0.0f ? std::clamp(glm::dot(point - a, ab) / length2, 0.0f, 1.0f) : 0.0f;
    return glm::distance(point, a + ab * t);
}

float capsuleDistance(const engine::CapsuleCollider& capsule, const Pose& pose, const engine::Vec3& point) {
    engine::Vec3 axis(0.0f);
    const int direction = std::clamp(capsule.direction, 0, 2);
    // Half the length between the centres of the end caps: height 2 and radius 0.5 give 0.5. A
    // capsule no taller than its width shrinks to a ball.
    axis[direction] = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
    const engine::Vec3 a = apply(pose.toWorld, capsule.center - axis);
    const engine::Vec3 b = apply(pose.toWorld, capsule.center + axis);
    // The radius grows with the larger scale across the axis; scale along it only moves the ends.
    const float across = std::max(axisLength(pose.toWorld, (direction + 1) % 3), axisLength(pose.toWorld, (direction + 2) % 3));
    return segmentDistance(a, b, point) - capsule.radius * across;
}

float distanceTo(const engine::Collider& collider, const Pose& pose, const engine::Vec3& point) {
    switch (collider.shape()) {
        case engine::ColliderShape::Box:
            return boxDistance(static_cast<const engine::BoxCollider&>(collider), pose, point);
        case engine::ColliderShape::Sphere: {
            const auto& sphere = static_cast<const engine::SphereCollider&>(collider);
            return glm::distance(point, apply(pose.toWorld, sphere.center)) - sphere.radius * largestAxis(pose.toWorld);
        }
        case engine::ColliderShape::Capsule:
            return capsuleDistance(static_cast<const engine::CapsuleCollider&>(collider), pose, point);
    }
    return 0.0f;
}

}  // namespace

// The matrix must be invertible, so no axis may be scaled to zero.
Pose poseFrom(const glm::mat4& toWorld) { return {toWorld, glm::inverse(toWorld)}; }

Pose poseOf(const engine::Collider& collider) { return poseFrom(collider.object().transform().localToWorld()); }

float gapBetween(const WolfBody& body, const engine::Vec3& position, const engine::Collider& collider,
                 const Pose& pose) {
    // For a body from 0 to 2 with radius 0.5 the spheres sit at 0.6, 1.05 and 1.5. The lowest ends
    // 0.1 above the feet, so a top at floor level still leaves a gap of 0.1.
    const float low = body.bottom + body.radius + kGroundClearance;
    // A body too short for this range has all three spheres at the same height.
    const float high = std::max(low, body.top - body.radius);
    const std::array<float, 3> heights{low, (low + high) * 0.5f, high};
    float nearest = distanceTo(collider, pose, position + engine::Vec3(0, heights[0], 0));
    for (std::size_t i = 1; i < heights.size(); ++i)
        nearest = std::min(nearest, distanceTo(collider, pose, position + engine::Vec3(0, heights[i], 0)));
    return nearest - body.radius;
}

Reach reachAbout(const engine::Collider& collider, const Pose& pose, const engine::Vec3& pivot) {
    // The shape is reduced to points with one shared radius. Each case adds at least one point,
    // which front() below relies on.
    std::vector<engine::Vec3> points;
    float round = 0.0f;  // the radius round each point
    switch (collider.shape()) {
        case engine::ColliderShape::Box: {
            const auto& box = static_cast<const engine::BoxCollider&>(collider);
            const engine::Vec3 half = box.size * 0.5f;
            for (int i = 0; i < 8; ++i)
                points.push_back(apply(pose.toWorld, box.center + engine::Vec3(i & 1 ? half.x : -half.x,
                                                                              i & 2 ? half.y : -half.y,
                                                                              i & 4 ? half.z : -half.z)));
            break;
        }
        case engine::ColliderShape::Sphere:
            points.push_back(apply(pose.toWorld, collider.center));
            round = static_cast<const engine::SphereCollider&>(collider).radius * largestAxis(pose.toWorld);
            break;
        case engine::ColliderShape::Capsule: {
            const auto& capsule = static_cast<const engine::CapsuleCollider&>(collider);
            engine::Vec3 axis(0.0f);
            axis[std::clamp(capsule.direction, 0, 2)] = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
            points.push_back(apply(pose.toWorld, capsule.center - axis));
            points.push_back(apply(pose.toWorld, capsule.center + axis));
            // The largest of all three scales is used here, so under uneven scale the reach may
            // come out too wide but not too narrow.
            round = capsule.radius * largestAxis(pose.toWorld);
            break;
        }
    }
    // Heights start from a real point, not from 0, or a collider hanging wholly above 0 would seem
    // to reach down to it.
    Reach reach{0.0f, points.front().y - round, points.front().y + round};
    for (const engine::Vec3& p : points) {
        reach.across = std::max(reach.across, glm::length(engine::Vec2(p.x - pivot.x, p.z - pivot.z)) + round);
        reach.low = std::min(reach.low, p.y - round);
        reach.high = std::max(reach.high, p.y + round);
    }
    return reach;
}

void addTallFootprint(engine::NavGeometry& geometry, const engine::Collider& collider) {
    const Pose pose = poseOf(collider);
    if (collider.shape() == engine::ColliderShape::Box) {
        const auto& box = static_cast<const engine::BoxCollider&>(collider);
        const engine::Vec3 half = box.size * 0.5f;
        std::array<engine::Vec3, 8> corners;
        for (int i = 0; i < 8; ++i) {
            // Bits 0 and 2 of i pick the side in x and z. Local y stays at the box's middle, and
            // bit 1 picks the world height that replaces y after the transform.
            const engine::Vec3 local(i & 1 ? half.x : -half.x, 0.0f, i & 4 ? half.z : -half.z);
            corners[static_cast<std::size_t>(i)] = apply(pose.toWorld, box.center + local);
            corners[static_cast<std::size_t>(i)].y = i & 2 ? kFootprintHigh : kFootprintLow;
        }
        geometry.addBox(corners);
        return;
    }
    // Round shapes: the square around them.
    const engine::Vec3 centre = apply(pose.toWorld, collider.center);
    // The capsule's direction is not looked at: half its height is taken all round, which covers
    // it standing, lying or tilted. Height 2 and radius 0.5 at scale 1 give a square reaching 1
    // each way.
    float reach = largestAxis(pose.toWorld);
    if (collider.shape() == engine::ColliderShape::Sphere) {
        reach *= static_cast<const engine::SphereCollider&>(collider).radius;
    } else {
        const auto& capsule = static_cast<const engine::CapsuleCollider&>(collider);
        reach *= std::max(capsule.height * 0.5f, capsule.radius);
    }
    geometry.addAxisAlignedBox(engine::Vec3(centre.x - reach, kFootprintLow, centre.z - reach),
                               engine::Vec3(centre.x + reach, kFootprintHigh, centre.z + reach));
}

}  // namespace sim
