// Vector and rotation types of the engine, on GLM. Axes: +x right, +y up,
// +z forward. Euler angles are degrees, applied z, then x, then y (a yaw
// on top of a pitch on top of a roll), as content and components use them.
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// Red, green, blue and alpha from 0 to 1.
struct Colour {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

Quat eulerDegrees(const Vec3& degrees);
Vec3 toEulerDegrees(const Quat& rotation);  // each angle in [0, 360)
Quat angleAxisDegrees(float degrees, const Vec3& axis);
// The rotation whose +z points along `forward` with +y as close to `up` as possible.
Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));

// What the world simulates (positions, rotations, physics settings) uses
// these instead of the float functions of <cmath> and GLM, so the desktop and
// the browser build compute the same bits and a recording made in one
// replays in the other. Drawing-only code may use either.
namespace portable {
float sin(float radians);
float cos(float radians);
float asin(float value);
float acos(float value);
float atan2(float y, float x);
float pow(float base, float exponent);
Quat angleAxis(float radians, const Vec3& axis);      // axis of length 1
Quat slerp(const Quat& from, const Quat& to, float t);  // the shorter way round, as glm::slerp
}  // namespace portable

inline Vec3 forwardOf(const Quat& q) { return q * Vec3(0, 0, 1); }
inline Vec3 rightOf(const Quat& q) { return q * Vec3(1, 0, 0); }
inline Vec3 upOf(const Quat& q) { return q * Vec3(0, 1, 0); }

}  // namespace engine
