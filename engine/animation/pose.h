// What an animator state drives besides its clip: for UI panels an offset
// (canvas reference pixels), a uniform scale and an alpha; for scene objects
// such as doors a position and rotation added to the object's rest pose.
#pragma once

#include "engine/math/math.h"

namespace engine {

struct Pose {
    Vec2 offset{0, 0};
    float scale = 1;
    float alpha = 1;
    Vec3 position{0, 0, 0};  // local units, added to the rest position
    Vec3 rotation{0, 0, 0};  // Euler degrees, turned on top of the rest rotation
};

inline Pose blendPoses(const Pose& from, const Pose& to, float t) {
    auto mix = [t](auto a, auto b) { return a + (b - a) * t; };
    return {mix(from.offset, to.offset), mix(from.scale, to.scale), mix(from.alpha, to.alpha),
            mix(from.position, to.position), mix(from.rotation, to.rotation)};
}

// Layers stack: offsets and turns add up, scales and alphas multiply.
inline Pose stackPoses(const Pose& base, const Pose& over) {
    return {base.offset + over.offset, base.scale * over.scale, base.alpha * over.alpha,
            base.position + over.position, base.rotation + over.rotation};
}

}  // namespace engine
