#include <array>
#include <cstddef>

#include "game/looks/wolf_design.h"

namespace game {

namespace {

// Every wolf is drawn in the game's rounder build: a bigger head on a
// shorter, fuller body on shorter legs, so each reads as a friendly wolf
// cub at phone size. The designs give their own proportions on top of it.
WolfDesign inGameBuild(WolfDesign d) {
    d.build.head *= 1.3f;
    d.build.length *= 0.88f;
    d.build.bulk *= 1.06f;
    d.build.legs *= 0.9f;
    return d;
}

// In wolf order: the look of a wolf mesh is the wolf's number.
const std::array<WolfDesign, 9>& designs() {
    static const std::array<WolfDesign, 9> kDesigns{
        inGameBuild(greyWolf()),   inGameBuild(tundraWolf()), inGameBuild(orugaronWolf()),
        inGameBuild(timberWolf()), inGameBuild(emberWolf()),  inGameBuild(goldenWolf()),
        inGameBuild(nightWolf()),  inGameBuild(blossomWolf()), inGameBuild(spiritWolf())};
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
