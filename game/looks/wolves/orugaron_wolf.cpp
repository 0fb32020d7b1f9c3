// Wolf 2, Orugaron: a lean shadow-black wolf with tall ears, a long full
// tail, a pale blaze down its nose and red eyes that shine.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign orugaronWolf() {
    WolfDesign d;
    d.coat = {{0.20f, 0.19f, 0.23f, 1}, {0.46f, 0.43f, 0.47f, 1}, {0.07f, 0.07f, 0.09f, 1}, {1.00f, 0.22f, 0.16f, 1}};
    d.build.bulk = 0.88f;
    d.build.length = 1.08f;
    d.build.legs = 1.1f;
    d.build.snout = 1.15f;
    d.build.ruff = 0.7f;
    d.build.ears = 1.2f;
    d.build.earShape = EarShape::Tall;
    d.build.tailShape = TailShape::Brush;
    d.markings.blaze = true;
    d.markings.eyeGlow = true;
    return d;
}

}  // namespace game
