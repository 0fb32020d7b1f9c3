// Wolf 3: a sturdy brown timber wolf with a broad head, a dark mask,
// white socks and a full brush of a tail.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign timberWolf() {
    WolfDesign d;
    d.coat = {{0.58f, 0.40f, 0.24f, 1}, {0.92f, 0.82f, 0.64f, 1}, {0.31f, 0.19f, 0.11f, 1}, {0.96f, 0.80f, 0.30f, 1}};
    d.build.bulk = 1.1f;
    d.build.head = 1.1f;
    d.build.snout = 0.9f;
    d.build.tailShape = TailShape::Brush;
    d.markings.mask = true;
    d.markings.socks = true;
    return d;
}

}  // namespace game
