// Keeping a camera's target in sight: whatever stands between the camera
// and the object it follows is drawn see-through, fading out and back in
// over a moment rather than blinking. Plain geometry and easing, so
// headless tests check which boxes hide a target.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

// How see-through a hiding object becomes (its opacity), and how long a
// fade from opaque to that (or back) takes.
inline constexpr float kSeeThroughOpacity = 0.3f;
inline constexpr float kSeeThroughSeconds = 0.25f;

// Whether the segment from `from` to `to` passes through a box (the unit
// box -0.5 to 0.5 mapped to the world by `unitBoxToWorld`).
bool segmentCrossesBox(const glm::mat4& unitBoxToWorld, const Vec3& from, const Vec3& to);

// An opacity moved `seconds` of the way towards see-through while the
// object hides the target, and back to 1 once it does not.
float easeOpacity(float opacity, bool hidesTarget, float seconds);

}  // namespace engine
