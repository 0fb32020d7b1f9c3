// The two colours of the stage screen's stamina display and tower counter:
// normal, and the warning colour for low stamina, hurt, and towers left.
#pragma once

#include "engine/math/math.h"

namespace game::stage_colours {

inline constexpr engine::Colour Normal{0.9f, 0.9f, 0.9f, 1};
inline constexpr engine::Colour Warning{1, 0.5f, 0.5f, 1};

}  // namespace game::stage_colours
