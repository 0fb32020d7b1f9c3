// Wolf 4: a fox-red wolf with wide ears, a long snout, dark stockings and
// a big white-tipped brush; it wears armour on its right foreleg.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign emberWolf() {
    WolfDesign d;
    d.coat = {{0.88f, 0.44f, 0.18f, 1}, {0.99f, 0.93f, 0.86f, 1}, {0.26f, 0.12f, 0.08f, 1}, {0.35f, 0.22f, 0.10f, 1}};
    d.build.bulk = 0.95f;
    d.build.snout = 1.25f;
    d.build.ears = 1.25f;
    d.build.tail = 1.35f;
    d.build.earShape = EarShape::Wide;
    d.markings.darkLegs = true;
    d.markings.lightTailTip = true;
    d.decorations = {{{Decoration::Armour, 0}}};
    return d;
}

}  // namespace game
