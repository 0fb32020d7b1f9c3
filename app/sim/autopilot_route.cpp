#include "app/sim/autopilot_route.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace sim {

namespace {

constexpr float kStepsPerPoint = 4.0f;
constexpr float kFixedMargin = 6.0f;
constexpr float kShareMargin = 0.15f;
constexpr float kNone = std::numeric_limits<float>::infinity();

float withMargin(float cost) { return cost + staminaMargin(cost); }

// The cheapest rest area after the first stop, in stamina points.
float cheapestRestAfterFirst(const RouteFacts& facts, float unitsPerStep) {
    float best = kNone;
    for (float length : facts.restFromFirst) best = std::min(best, staminaCost(length, unitsPerStep));
    return best;
}

// The rest area within reach that costs least on the way to the first stop;
// `spare` says whether the margin must be left in hand on the way there.
int bestRestOnTheWay(const RouteFacts& facts, float stamina, float unitsPerStep, bool spare) {
    int best = -1;
    float bestDetour = kNone;
    for (std::size_t r = 0; r < facts.restFromHere.size(); ++r) {
        const float cost = staminaCost(facts.restFromHere[r], unitsPerStep);
        if ((spare ? withMargin(cost) : cost) > stamina) continue;
        const float detour = facts.restFromHere[r] + facts.restToFirst[r];
        if (detour < bestDetour) bestDetour = detour, best = static_cast<int>(r);
    }
    return best;
}

}  // namespace

float staminaCost(float length, float unitsPerStep) {
    return unitsPerStep > 0.0f ? length / (unitsPerStep * kStepsPerPoint) : kNone;
}

float staminaMargin(float cost) { return kFixedMargin + kShareMargin * cost; }

LegChoice chooseLeg(const RouteFacts& facts, std::int32_t stamina, float unitsPerStep, bool inRestArea) {
    const auto points = static_cast<float>(stamina);
    const float whole = staminaCost(std::accumulate(facts.legs.begin(), facts.legs.end(), 0.0f), unitsPerStep);
    if (withMargin(whole) <= points) return {-1, false, points - withMargin(whole)};
    // Not to the end in one go: the first stop will do if a rest area is in reach from there.
    const float first = facts.legs.empty() ? 0.0f : staminaCost(facts.legs[0], unitsPerStep);
    const float thenRest = first + cheapestRestAfterFirst(facts, unitsPerStep);
    if (withMargin(thenRest) <= points) return {-1, false, points - withMargin(thenRest)};
    if (!inRestArea) {
        // With the margin in hand if possible; else the nearest that the points left reach at all.
        int rest = bestRestOnTheWay(facts, points, unitsPerStep, true);
        const bool spared = rest >= 0;
        if (!spared) rest = bestRestOnTheWay(facts, points, unitsPerStep, false);
        if (rest >= 0) {
            const float toRest = staminaCost(facts.restFromHere[static_cast<std::size_t>(rest)], unitsPerStep);
            return {rest, !spared, std::max(0.0f, points - withMargin(toRest))};
        }
    }
    return {-1, true, 0.0f};
}

}  // namespace sim
