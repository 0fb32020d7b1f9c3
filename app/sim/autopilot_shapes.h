// Distances between the wolf's capsule and a collider posed anywhere (where
// it stands now, or where a forecast puts it), and the tall footprints by
// which the autopilot's navigation mesh keeps the wolf off a volume.
#pragma once

#include <glm/mat4x4.hpp>

#include "app/sim/autopilot_body.h"
#include "engine/math/math.h"

namespace engine {
class Collider;
struct NavGeometry;
}  // namespace engine

namespace sim {

// Where a collider's object stands: its object-to-world matrix and the inverse.
struct Pose {
    glm::mat4 toWorld{1.0f};
    glm::mat4 toLocal{1.0f};
};

Pose poseOf(const engine::Collider& collider);
Pose poseFrom(const glm::mat4& toWorld);

// How far apart the wolf standing at `position` and the collider posed by
// `pose` are; below 0 when they overlap. The capsule is sampled by a few
// spheres along its axis, the lowest a little above the ground so that a
// volume sunk under the floor does not count.
float gapBetween(const WolfBody& body, const engine::Vec3& position, const engine::Collider& collider,
                 const Pose& pose);

// How far the collider posed by `pose` reaches from an upright axis through
// `pivot`, along the ground, and its lowest and highest points.
struct Reach {
    float across = 0.0f;
    float low = 0.0f;
    float high = 0.0f;
};
Reach reachAbout(const engine::Collider& collider, const Pose& pose, const engine::Vec3& pivot);

// The collider's outline on the ground, solid from under the floor to far
// above, so no path crosses it and no end of a path snaps onto its top: well
// past the height within which a path's end is moved onto the mesh.
inline constexpr float kFootprintLow = -1.0f;
inline constexpr float kFootprintHigh = 9.0f;
void addTallFootprint(engine::NavGeometry& geometry, const engine::Collider& collider);

}  // namespace sim
