// A wolf's coat: the colour set of the wolf model. The nine wolves' coats
// are part of their designs (wolf_design.h); the prey have coats of their own.
#pragma once

#include <cstdint>

#include "engine/math/math.h"

namespace game {

struct WolfCoat {
    engine::Colour fur;
    engine::Colour light;  // chest, belly, muzzle, paws
    engine::Colour dark;   // ear insides, nose, tail tip, markings
    engine::Colour eyes;
};

// How many wolves have a coat (nine: one per wolf).
int wolfCoatCount();
// The coat of wolf `look`; a look outside 0 to 8 wears wolf 0's.
const WolfCoat& wolfCoat(std::int32_t look);

}  // namespace game
