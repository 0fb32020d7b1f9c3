#include "game/stage/vector_slerp.h"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

constexpr float kEpsilon = 1e-5f;

// An axis at right angles to a unit vector, as close to the world's up as
// can be: opposite level directions turn about the vertical and stay level.
engine::Vec3 perpendicularAxis(const engine::Vec3& unit) {
    const engine::Vec3 up(0, 1, 0);
    const engine::Vec3 rest = up - glm::dot(up, unit) * unit;
    if (glm::length(rest) > kEpsilon) return glm::normalize(rest);
    return engine::Vec3(1, 0, 0);  // a vertical vector
}

}  // namespace

engine::Vec3 slerpVector(const engine::Vec3& from, const engine::Vec3& to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    if (fromLength < kEpsilon || toLength < kEpsilon) return from + (to - from) * t;
    const float cosine = glm::dot(from, to) / (fromLength * toLength);
    if (cosine > 1 - kEpsilon) return from + (to - from) * t;
    const engine::Vec3 fromUnit = from / fromLength;
    const float length = fromLength + (toLength - fromLength) * t;
    if (cosine < -1 + kEpsilon) {
        const engine::Quat turn = engine::portable::angleAxis(glm::pi<float>() * t, perpendicularAxis(fromUnit));
        return turn * fromUnit * length;
    }
    const engine::Vec3 axis = glm::normalize(glm::cross(from, to));
    const float angle = engine::portable::acos(std::clamp(cosine, -1.0f, 1.0f)) * t;
    return engine::portable::angleAxis(angle, axis) * fromUnit * length;
}

}  // namespace game
