// Stamina reckoning for the autopilot: what a walk costs the wolf, and
// whether it can go on to its next stop or should call at a rest area first
// so that it never runs dry between rest areas.
#pragma once

#include <cstdint>
#include <vector>

namespace sim {

// Stamina points a walk of `length` units costs: one point every four
// running steps, `unitsPerStep` units a step.
float staminaCost(float length, float unitsPerStep);

// Kept in hand on every leg: a fixed few points and a share of the leg,
// for pushing, sliding along walls and waiting in odd places.
float staminaMargin(float cost);

// The remaining walk as path lengths: the stops in order (towers, then the
// goal), and each rest area's distance from here, from the first stop, and
// back to the first stop.
struct RouteFacts {
    std::vector<float> legs;  // legs[0] from here to the first stop
    std::vector<float> restFromHere;
    std::vector<float> restFromFirst;
    std::vector<float> restToFirst;
};

struct LegChoice {
    int rest = -1;                // the rest area to call at first, or -1 to go on to the first stop
    bool shortOfStamina = false;  // the stamina may not last the chosen leg with the margin in hand
    float reserve = 0.0f;         // points to spare on the chosen leg
};

LegChoice chooseLeg(const RouteFacts& facts, std::int32_t stamina, float unitsPerStep, bool inRestArea);

}  // namespace sim
