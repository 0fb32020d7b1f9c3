// Wolf 1, Tundra: a stocky snow wolf, thick-furred, with a big ruff, short
// round ears, a full brush of a tail and ice-blue eyes.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign tundraWolf() {
    WolfDesign d;
    d.coat = {{0.93f, 0.95f, 0.98f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.52f, 0.63f, 0.76f, 1}, {0.30f, 0.72f, 1.00f, 1}};
    d.build.bulk = 1.18f;
    d.build.legs = 0.9f;
    d.build.snout = 0.85f;
    d.build.ruff = 1.5f;
    d.build.ears = 0.9f;
    d.build.tail = 1.3f;
    d.build.earShape = EarShape::Round;
    d.markings.socks = true;
    return d;
}

}  // namespace game
