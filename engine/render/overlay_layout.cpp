/*
 * Places the advert and review dialog in fixed canvas coordinates.
 */
#include "engine/render/render.h"

namespace engine {

namespace {

// Centre (540, 1060) with size (880, 980) spans (100, 570) to (980, 1550).
UiBox centred(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }

}  // namespace

AdvertLayout advertLayout() {
    return {centred({540, 1060}, {880, 980}), centred({965, 1800}, {130, 130}), centred({540, 400}, {200, 200}),
            {{90, 150}, {990, 172}}};
}

ReviewDialogLayout reviewDialogLayout() {
    return {centred({540, 960}, {880, 640}), centred({540, 950}, {700, 130}), centred({335, 735}, {360, 120}),
            centred({745, 735}, {360, 120})};
}

}  // namespace engine
