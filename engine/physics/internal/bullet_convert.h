// Conversions between the engine's GLM types and Bullet's (inside the
// physics module only).
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <btBulletDynamicsCommon.h>

#include "engine/math/math.h"

namespace engine {

inline btVector3 toBt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 toVec3(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat toQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

// The pose of a scene object in the world.
struct Pose {
    Vec3 position{0.0f};
    Quat rotation = kIdentityRotation;
    friend bool operator==(const Pose&, const Pose&) = default;
};

inline btTransform toBt(const Pose& pose) { return btTransform(toBt(pose.rotation), toBt(pose.position)); }

}  // namespace engine
