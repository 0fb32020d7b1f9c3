/*
 * Holds a fixed table of wolf colours and hands out references into it by wolf number. The count
 * comes from the table itself and is also the limit the lookup checks against, so adding a row
 * widens the valid range with no other change here.
 */
#include "game/looks/wolf_coats.h"

#include <iterator>

namespace game {

namespace {

// A row's position is the wolf's number, and its colours follow WolfCoat's order: fur, light,
// dark, eyes.
constexpr WolfCoat kCoats[] = {
    // 0: grey wolf
    {{0.56f, 0.58f, 0.63f, 1}, {0.90f, 0.90f, 0.88f, 1}, {0.24f, 0.25f, 0.29f, 1}, {1.00f, 0.76f, 0.20f, 1}},
    // 1: snow wolf
    {{0.93f, 0.95f, 0.98f, 1}, {1.00f, 1.00f, 1.00f, 1}, {0.52f, 0.63f, 0.76f, 1}, {0.30f, 0.72f, 1.00f, 1}},
    // 2: shadow wolf
    {{0.20f, 0.19f, 0.23f, 1}, {0.46f, 0.43f, 0.47f, 1}, {0.07f, 0.07f, 0.09f, 1}, {1.00f, 0.22f, 0.16f, 1}},
    // 3: brown wolf
    {{0.58f, 0.40f, 0.24f, 1}, {0.92f, 0.82f, 0.64f, 1}, {0.31f, 0.19f, 0.11f, 1}, {0.96f, 0.80f, 0.30f, 1}},
    // 4: red wolf
    {{0.88f, 0.44f, 0.18f, 1}, {0.99f, 0.93f, 0.86f, 1}, {0.26f, 0.12f, 0.08f, 1}, {0.35f, 0.22f, 0.10f, 1}},
    // 5: golden wolf
    {{0.94f, 0.76f, 0.28f, 1}, {1.00f, 0.96f, 0.76f, 1}, {0.62f, 0.41f, 0.10f, 1}, {0.20f, 0.52f, 0.92f, 1}},
    // 6: night wolf
    {{0.29f, 0.39f, 0.66f, 1}, {0.74f, 0.82f, 0.96f, 1}, {0.12f, 0.16f, 0.33f, 1}, {1.00f, 0.95f, 0.42f, 1}},
    // 7: blossom wolf
    {{0.96f, 0.67f, 0.76f, 1}, {1.00f, 0.93f, 0.96f, 1}, {0.62f, 0.30f, 0.42f, 1}, {0.42f, 0.20f, 0.52f, 1}},
    // 8: forest spirit
    {{0.30f, 0.64f, 0.46f, 1}, {0.82f, 0.96f, 0.86f, 1}, {0.10f, 0.31f, 0.21f, 1}, {1.00f, 0.90f, 0.30f, 1}},
};

}  // namespace

int wolfCoatCount() { return static_cast<int>(std::size(kCoats)); }

const WolfCoat& wolfCoat(std::int32_t look) {
    // The check must precede the cast, which would turn -1 into a huge index. Both -1 and 9 give
    // row 0.
    if (look < 0 || look >= wolfCoatCount()) return kCoats[0];
    return kCoats[static_cast<std::size_t>(look)];
}

}  // namespace game
