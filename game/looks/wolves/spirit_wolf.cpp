// Wolf 8: a green forest spirit, tall-eared and striped dark, with a
// plume of a tail and shining eyes; fireballs orbit it over a magic circle.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign spiritWolf() {
    WolfDesign d;
    d.coat = {{0.30f, 0.64f, 0.46f, 1}, {0.82f, 0.96f, 0.86f, 1}, {0.10f, 0.31f, 0.21f, 1}, {1.00f, 0.90f, 0.30f, 1}};
    d.build.length = 1.05f;
    d.build.legs = 1.05f;
    d.build.ears = 1.3f;
    d.build.tail = 1.25f;
    d.build.earShape = EarShape::Tall;
    d.build.tailShape = TailShape::Plume;
    d.markings.stripes = true;
    d.markings.eyeGlow = true;
    d.decorations = {{{Decoration::Fireball, 0}, {Decoration::Fireball, 1}, {Decoration::MagicCircle, 1}}};
    return d;
}

}  // namespace game
