// Spherical interpolation of two vectors, direction and length together:
// the direction turns from `from` towards `to` by the fraction t of the
// angle between them while the length goes linearly from one to the other.
// Where either is (nearly) zero or the two are parallel it is a plain
// linear interpolation, as there is no angle to turn through.
#pragma once

#include "engine/math/math.h"

namespace game {

engine::Vec3 slerpVector(const engine::Vec3& from, const engine::Vec3& to, float t);

}  // namespace game
