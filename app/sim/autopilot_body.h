// The wolf's shape as the autopilot reckons with it: the upright capsule of
// its character mover, measured from the wolf's position.
#pragma once

namespace engine {
class CharacterMover;
}

namespace sim {

struct WolfBody {
    float radius = 0.5f;
    float bottom = 0.0f;  // lowest point of the capsule above the wolf's position
    float top = 2.0f;     // highest point
};

WolfBody wolfBodyOf(const engine::CharacterMover& mover);

// What the wolf meets counts from this far above its feet, so that a wall
// sunk into the floor (its top at floor level) is no obstacle.
inline constexpr float kGroundClearance = 0.1f;

}  // namespace sim
