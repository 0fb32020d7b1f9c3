// The nine colour schemes of the wolf model, one per wolf (Mesh::look 0 to
// 8); a look outside that range draws as wolf 0.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace engine {

struct WolfLook {
    Colour fur;
    Colour light;  // chest, belly, muzzle, paws
    Colour dark;   // ear insides, nose, tail tip
    Colour eyes;
};

inline constexpr int kWolfLookCount = 9;

const WolfLook& wolfLook(std::int32_t look);

}  // namespace engine
