/*
 * Gathers the nine wolves' designs into one table and answers lookups by wolf number, for whole
 * designs and for their coats alone. Every query goes through designs(), which owns the table.
 */
#include <array>
#include <cstddef>

#include "game/looks/wolf_design.h"

namespace game {

namespace {

// In wolf order: the look of a wolf mesh is the wolf's number.
const std::array<WolfDesign, 9>& designs() {
    // Built once, on the first call, so the references handed out stay valid afterwards.
    static const std::array<WolfDesign, 9> kDesigns{greyWolf(),   tundraWolf(), orugaronWolf(),
                                                    timberWolf(), emberWolf(),  goldenWolf(),
                                                    nightWolf(),  blossomWolf(), spiritWolf()};
    return kDesigns;
}

}  // namespace

int wolfDesignCount() { return static_cast<int>(designs().size()); }

const WolfDesign& wolfDesign(std::int32_t look) {
    if (look < 0 || look >= wolfDesignCount()) return designs()[0];
    return designs()[static_cast<std::size_t>(look)];
}

int wolfCoatCount() { return wolfDesignCount(); }

// Inherits wolfDesign's fallback to wolf 0.
const WolfCoat& wolfCoat(std::int32_t look) { return wolfDesign(look).coat; }

}  // namespace game
