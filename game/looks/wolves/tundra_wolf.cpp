// Wolf 1, Tundra: a stocky snow wolf, thick-furred, with a big ruff,
// pointed dark-tipped ears, a blue-grey saddle, a full plume of a tail and
// ice-blue eyes (the ears, snout and saddle keep it from reading as a bear).
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign tundraWolf() {
    WolfDesign d;
    d.coat = {{0.93f, 0.95f, 0.98f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.52f, 0.63f, 0.76f, 1}, {0.30f, 0.72f, 1.00f, 1}};
    d.build.bulk = 1.18f;
    d.build.legs = 0.9f;
    d.build.ruff = 1.5f;
    d.build.ears = 1.1f;
    d.build.tail = 1.3f;
    d.build.tailShape = TailShape::Plume;
    d.markings.socks = true;
    d.markings.saddle = true;
    return d;
}

}  // namespace game
