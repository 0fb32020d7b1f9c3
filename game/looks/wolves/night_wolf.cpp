// Wolf 6: a slender midnight-blue wolf on long legs with a full brush of a
// tail, speckled with light spots like stars, circled by two rings.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign nightWolf() {
    WolfDesign d;
    d.coat = {{0.29f, 0.39f, 0.66f, 1}, {0.74f, 0.82f, 0.96f, 1}, {0.12f, 0.16f, 0.33f, 1}, {1.00f, 0.95f, 0.42f, 1}};
    d.build.bulk = 0.9f;
    d.build.legs = 1.15f;
    d.build.ears = 1.1f;
    d.build.tailShape = TailShape::Brush;
    d.markings.spots = true;
    d.markings.lightTailTip = true;
    d.markings.eyeGlow = true;
    d.decorations = {{{Decoration::Ring, 0}, {Decoration::Ring, 1}}};
    return d;
}

}  // namespace game
