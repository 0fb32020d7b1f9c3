// The sky of a stage: which of the stage screen's three skies, and the fog
// colour that goes with it, by bands of stage numbers.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace game {

struct StageSky {
    int band;  // 1 for stages up to 9, 2 for 10 to 19, 3 for 20 and above
    engine::Colour fogColour;
};

StageSky skyForStage(std::int32_t stage);

}  // namespace game
