// The nine wolves' coats: the colour set of the wolf model for each wolf
// (a wolf mesh's look, 0 to 8). A look outside that range wears wolf 0's.
// A new look is one more row of the table in wolf_coats.cpp.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace game {

struct WolfCoat {
    engine::Colour fur;
    engine::Colour light;  // chest, belly, muzzle, paws
    engine::Colour dark;   // ear insides, nose, tail tip
    engine::Colour eyes;
};

// How many coats the table holds (nine: one per wolf).
int wolfCoatCount();
const WolfCoat& wolfCoat(std::int32_t look);

}  // namespace game
