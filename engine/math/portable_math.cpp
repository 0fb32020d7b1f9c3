#include "engine/math/math.h"

#include <cmath>

// Each function works in double and rounds once to float. The C++ libraries'
// float functions (glibc's on the desktop, musl's in the browser) differ in
// the last bit now and then; their double functions are both within an ulp
// of the true value, far finer than a float, so the rounded result is the
// same in every build but in vanishingly rare cases.
namespace engine::portable {

float sin(float radians) { return static_cast<float>(std::sin(static_cast<double>(radians))); }

float cos(float radians) { return static_cast<float>(std::cos(static_cast<double>(radians))); }

float asin(float value) { return static_cast<float>(std::asin(static_cast<double>(value))); }

float acos(float value) { return static_cast<float>(std::acos(static_cast<double>(value))); }

float atan2(float y, float x) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}

float pow(float base, float exponent) {
    return static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
}

Quat angleAxis(float radians, const Vec3& axis) {
    const float half = radians * 0.5f;
    return Quat(cos(half), axis * sin(half));
}

// The steps of glm::slerp, with the functions above.
Quat slerp(const Quat& from, const Quat& to, float t) {
    Quat end = to;
    float cosine = glm::dot(from, to);
    if (cosine < 0.0f) {
        end = -to;
        cosine = -cosine;
    }
    if (cosine > 1.0f - glm::epsilon<float>()) {  // nearly the same: a straight blend
        const auto mix = [t](float a, float b) { return a * (1.0f - t) + b * t; };
        return Quat(mix(from.w, end.w), mix(from.x, end.x), mix(from.y, end.y), mix(from.z, end.z));
    }
    const float angle = acos(cosine);
    return (sin((1.0f - t) * angle) * from + sin(t * angle) * end) / sin(angle);
}

}  // namespace engine::portable
