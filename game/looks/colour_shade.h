// A colour darkened (k below 1) or lightened, its alpha kept: the models'
// second tones (a back stripe, a plinth) are shades of their main colour.
#pragma once

#include "engine/math/math.h"

namespace game {

inline engine::Colour shade(const engine::Colour& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

}  // namespace game
