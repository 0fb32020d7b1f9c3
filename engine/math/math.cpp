#include "engine/math/math.h"

#include <cmath>

namespace engine {

namespace {

float wrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0) wrapped += 360.0f;
    // A tiny negative such as -1e-6 rounds to exactly 360 in the addition above, so it becomes 0
    // to stay below 360.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

}  // namespace

Quat angleAxisDegrees(float degrees, const Vec3& axis) {
    return portable::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

Quat eulerDegrees(const Vec3& degrees) {
    return angleAxisDegrees(degrees.y, {0, 1, 0}) * angleAxisDegrees(degrees.x, {1, 0, 0}) *
           angleAxisDegrees(degrees.z, {0, 0, 1});
}

Vec3 toEulerDegrees(const Quat& rotation) {
    // Inverse of eulerDegrees: R = Ry * Rx * Rz, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float sinPitch = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float pitch = portable::asin(sinPitch);
    float yaw = 0;
    float roll = 0;
    if (std::abs(sinPitch) < 0.9999f) {
        yaw = portable::atan2(m[2][0], m[2][2]);
        roll = portable::atan2(m[0][1], m[1][1]);
    } else {
        // Looking straight up or down: fold the roll into the yaw.
        yaw = portable::atan2(-m[0][2], m[0][0]);
    }
    return {wrapDegrees(glm::degrees(pitch)), wrapDegrees(glm::degrees(yaw)), wrapDegrees(glm::degrees(roll))};
}

Quat lookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    // Too short to give a direction, and dividing by it would blow up.
    if (length < 1e-6f) return kIdentityRotation;
    const Vec3 f = forward / length;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) r = glm::cross(Vec3(0, 0, 1), f);  // forward parallel to up
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 basis;
    basis[0] = r;
    basis[1] = u;
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

}  // namespace engine
