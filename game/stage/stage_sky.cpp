#include "game/stage/stage_sky.h"

namespace game {

namespace {

// A golden afternoon in the forest: a warm key light and a honey rim.
engine::ScenePalette forestPalette() {
    engine::ScenePalette p;
    p.zenith = {0.40f, 0.63f, 0.86f};
    p.horizon = {1.00f, 0.86f, 0.64f};
    p.below = {0.55f, 0.47f, 0.36f};
    p.skyAmbient = {0.45f, 0.46f, 0.45f};
    p.groundAmbient = {0.20f, 0.18f, 0.15f};
    p.keyColour = {0.86f, 0.76f, 0.60f};
    p.rimColour = {0.55f, 0.47f, 0.32f};
    p.outlineShade = {0.26f, 0.20f, 0.17f};
    return p;
}

// Thin cold air on the mountain: bright ambient from the snow, a sun only
// a little warm, a cool rim.
engine::ScenePalette mountainPalette() {
    engine::ScenePalette p;
    p.zenith = {0.58f, 0.74f, 0.91f};
    p.horizon = {0.94f, 0.96f, 0.98f};
    p.below = {0.80f, 0.82f, 0.86f};
    p.skyAmbient = {0.48f, 0.51f, 0.55f};
    p.groundAmbient = {0.28f, 0.29f, 0.31f};
    p.keyColour = {0.80f, 0.76f, 0.68f};
    p.rimColour = {0.42f, 0.50f, 0.62f};
    p.outlineShade = {0.22f, 0.24f, 0.32f};
    return p;
}

// A burning dusk on the hill: a low orange sun and a rosy rim, the ambient
// lifted so the course stays readable.
engine::ScenePalette hillPalette() {
    engine::ScenePalette p;
    p.zenith = {0.34f, 0.17f, 0.32f};
    p.horizon = {0.99f, 0.47f, 0.30f};
    p.below = {0.45f, 0.25f, 0.24f};
    p.skyAmbient = {0.40f, 0.32f, 0.33f};
    p.groundAmbient = {0.17f, 0.13f, 0.13f};
    p.keyColour = {0.92f, 0.70f, 0.54f};
    p.rimColour = {0.66f, 0.38f, 0.30f};
    p.outlineShade = {0.24f, 0.15f, 0.18f};
    return p;
}

}  // namespace

StageSky skyForStage(std::int32_t stage) {
    if (stage <= 9) return {1, {0.68f, 0.58f, 0.46f, 1}, forestPalette()};
    if (stage <= 19) return {2, {0.9f, 0.9f, 0.9f, 1}, mountainPalette()};
    return {3, {0.68f, 0.48f, 0.45f, 1}, hillPalette()};
}

}  // namespace game
