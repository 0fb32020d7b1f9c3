// Distances and directions on the ground plane (x, z), where the wolf runs.
#pragma once

#include "engine/math/math.h"

namespace sim {

inline float flatDistance(const engine::Vec3& a, const engine::Vec3& b) {
    return glm::length(engine::Vec2(a.x - b.x, a.z - b.z));
}

// The unit stick direction from one point towards another; zero when they meet.
inline engine::Vec2 towards(const engine::Vec3& from, const engine::Vec3& to) {
    const engine::Vec2 d(to.x - from.x, to.z - from.z);
    const float length = glm::length(d);
    return length > 1e-4f ? d / length : engine::Vec2(0.0f);
}

}  // namespace sim
