/*
 * Tests a line of sight against a box in the box's own space, where its faces sit at -0.5 and 0.5,
 * and eases opacity linearly.
 */
#include "engine/render/see_through.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool segmentCrossesBox(const glm::mat4& unitBoxToWorld, const Vec3& from, const Vec3& to) {
    if (std::abs(glm::determinant(unitBoxToWorld)) < 1e-12f) return false;  // a flat box hides nothing
    const glm::mat4 toUnit = glm::inverse(unitBoxToWorld);
    const Vec3 a = Vec3(toUnit * glm::vec4(from, 1.0f));
    const Vec3 d = Vec3(toUnit * glm::vec4(to, 1.0f)) - a;
    // Fractions along the segment, so a box behind either end does not count.
    float enter = 0, leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        // Running parallel to these two faces, the segment is between them throughout or misses;
        // dividing by d would be meaningless.
        if (std::abs(d[axis]) < 1e-9f) {
            if (a[axis] < -0.5f || a[axis] > 0.5f) return false;
            continue;
        }
        float t0 = (-0.5f - a[axis]) / d[axis], t1 = (0.5f - a[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

float easeOpacity(float opacity, bool hidesTarget, float seconds) {
    // A full fade covers 0.7, so a frame of 0.05 s moves 0.14.
    const float step = (1.0f - kSeeThroughOpacity) * seconds / kSeeThroughSeconds;
    if (hidesTarget) return std::max(kSeeThroughOpacity, opacity - step);
    return std::min(1.0f, opacity + step);
}

}  // namespace engine
