// Wolf 5: a big golden wolf with a lion's mane of a ruff and a plume of a
// tail, strong enough to carry a rock on its back.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign goldenWolf() {
    WolfDesign d;
    d.coat = {{0.94f, 0.76f, 0.28f, 1}, {1.00f, 0.96f, 0.76f, 1}, {0.62f, 0.41f, 0.10f, 1}, {0.20f, 0.52f, 0.92f, 1}};
    d.build.bulk = 1.22f;
    d.build.length = 1.05f;
    d.build.head = 1.08f;
    d.build.ruff = 1.9f;
    d.build.ears = 1.0f;
    d.build.tail = 1.2f;
    d.build.tailShape = TailShape::Plume;
    d.markings.saddle = true;
    d.decorations = {{{Decoration::Rock, 0}}};
    return d;
}

}  // namespace game
