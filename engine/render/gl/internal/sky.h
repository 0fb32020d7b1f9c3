// The sky: the gradient of the scene's palette (engine/render/render.h),
// melted into the fog at the horizon while fog is on. The shader draws the
// gradient; skyColour (frame_facts.h) is its CPU twin, which checks of a
// drawn frame use.
#pragma once

#include "engine/internal_only.h"

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"
#include "engine/render/render.h"

namespace engine {

// The sky's bands (frame_facts.h) after the scene's fog.
SkyBands skyBands(const RenderSettings& settings);

}  // namespace engine
