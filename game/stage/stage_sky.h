// The sky of a stage: which of the stage screen's three skies, the fog
// colour that goes with it, and the area's palette for the renderer (the
// sky's gradient, its light and the shade of outlines), by bands of stage
// numbers: the forest (up to 9), the mountain (10 to 19), the hill (20 on).
#pragma once

#include <cstdint>

#include "engine/math/math.h"
#include "engine/render/render.h"

namespace game {

struct StageSky {
    int band;  // 1 for stages up to 9, 2 for 10 to 19, 3 for 20 and above
    engine::Colour fogColour;
    engine::ScenePalette palette;
};

StageSky skyForStage(std::int32_t stage);

}  // namespace game
