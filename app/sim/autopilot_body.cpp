/*
 * Turns a mover's capsule, scaled to world size, into a radius and lowest and highest points
 * relative to the object's origin.
 */
#include "app/sim/autopilot_body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/character_mover.h"
#include "engine/scene/scene_object.h"

namespace sim {

WolfBody wolfBodyOf(const engine::CharacterMover& mover) {
    const engine::Vec3 scale = glm::abs(mover.object().transform().lossyScale());
    const float radius = mover.radius * std::max(scale.x, scale.z);
    // Never less than the radius: height 0.6 with radius 0.5 gives 0.5, not 0.3.
    const float half = std::max(mover.height * scale.y * 0.5f, radius);
    const float centre = mover.center.y * scale.y;
    return {radius, centre - half, centre + half};
}

}  // namespace sim
