// Wolf 7: a fluffy blossom-pink wolf with tall pointed ears, a long
// muzzle, a big plume of a tail and a white blaze; white balls orbit it over
// a magic circle.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign blossomWolf() {
    WolfDesign d;
    d.coat = {{0.96f, 0.67f, 0.76f, 1}, {1.00f, 0.93f, 0.96f, 1}, {0.62f, 0.30f, 0.42f, 1}, {0.42f, 0.20f, 0.52f, 1}};
    d.build.bulk = 1.08f;
    d.build.snout = 1.05f;
    d.build.ruff = 1.4f;
    d.build.ears = 1.15f;
    d.build.tail = 1.2f;
    d.build.tailShape = TailShape::Plume;
    d.markings.blaze = true;
    d.markings.socks = true;
    d.decorations = {{{Decoration::WhiteBall, 0}, {Decoration::WhiteBall, 1}, {Decoration::WhiteBall, 2},
                      {Decoration::WhiteBall, 3}, {Decoration::MagicCircle, 0}}};
    return d;
}

}  // namespace game
