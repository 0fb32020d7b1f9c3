// Wolf 0, the grey wolf everyone starts with: the plain wolf every other
// build is measured against, grey with a pale muzzle, chest and belly.
#include "game/looks/wolf_design.h"

namespace game {

WolfDesign greyWolf() {
    WolfDesign d;
    d.coat = {{0.56f, 0.58f, 0.63f, 1}, {0.90f, 0.90f, 0.88f, 1}, {0.24f, 0.25f, 0.29f, 1}, {1.00f, 0.76f, 0.20f, 1}};
    d.markings.saddle = true;
    return d;
}

}  // namespace game
