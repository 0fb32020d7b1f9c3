// Equal-power panning: a sound keeps its loudness as it moves across. The
// gains are scaled so a centred sound plays at its own level on each side.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <algorithm>
#include <cmath>

namespace engine {

struct PanGains {
    float left = 1;
    float right = 1;
};

// `pan` from -1 (left only) through 0 (centre) to 1 (right only).
inline PanGains panGains(float pan) {
    constexpr float kQuarterTurn = 0.785398163f;  // pi / 4
    constexpr float kCentreLevel = 1.41421356f;   // 1 / cos(pi / 4)
    const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * kQuarterTurn;
    return {std::cos(angle) * kCentreLevel, std::sin(angle) * kCentreLevel};
}

}  // namespace engine
