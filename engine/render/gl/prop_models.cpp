/*
 * Builds a spinning coin, a flickering fire and a tower out of coloured primitives. Each builder
 * first gets a matrix from the placement, then hangs its parts on it in model units and adds them
 * to the batch. Motion comes from the seconds passed in alone, so nothing is kept between frames
 * and the same time gives the same shape.
 */
#include "engine/render/gl/prop_models.h"

#include <cmath>

namespace engine {

namespace {

Colour shade(const Colour& c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

float flicker(double seconds, float rate, float phase) {
    const double t = seconds * rate + phase;
    // The weights sum to 1, so the result stays within -1 and 1; the uneven rates keep the repeat
    // from showing.
    return static_cast<float>(0.6 * std::sin(t) + 0.3 * std::sin(t * 2.7 + 1.3) + 0.1 * std::sin(t * 6.1 + 0.4));
}

}  // namespace

void buildCoin(BatchWriter& out, const ModelPlacement& placement, double seconds) {
    // Wrapped in double before narrowing to float; one turn takes 360 / 160 = 2.25 seconds.
    const float spin = static_cast<float>(std::fmod(seconds * 160.0, 360.0));
    const float bob = 0.05f * static_cast<float>(std::sin(seconds * 3.0));
    // Stood on edge (a cylinder's axis turned to z), spinning about y.
    const glm::mat4 face = fitOnFloor(placement, kCoinExtent, Pivot::Middle) * translation({0, 0.5f + bob, 0}) *
                           rotationDegrees({0, spin, 0}) * rotationDegrees({90, 0, 0});
    out.add(Primitive::Cylinder, face * scaling({0.92f, 0.16f, 0.92f}), {1.0f, 0.76f, 0.12f, 1});
    // Each smaller piece is thicker than the one before, 0.16, 0.20, then 0.23, so it stands out
    // on both faces instead of sharing their plane.
    out.add(Primitive::Cylinder, face * scaling({0.66f, 0.20f, 0.66f}), {1.0f, 0.90f, 0.38f, 1});
    out.add(Primitive::Box, face * scaling({0.14f, 0.23f, 0.42f}), {0.95f, 0.68f, 0.08f, 1});
}

void buildFire(BatchWriter& out, const ModelPlacement& placement, double seconds) {
    const glm::mat4 base = fitOnFloor(placement, {1, 1, 1}, Pivot::Feet);
    const Colour log{0.36f, 0.22f, 0.12f, 1};
    out.add(Primitive::Box, base * translation({0, 0.06f, 0}) * rotationDegrees({0, 35, 0}) * scaling({0.8f, 0.12f, 0.16f}), log);
    out.add(Primitive::Box, base * translation({0, 0.06f, 0}) * rotationDegrees({0, -35, 0}) * scaling({0.8f, 0.12f, 0.16f}), log);
    // Tongues of flame round the middle, red and orange outside, yellow and
    // white in the heart; each flickers in height and sways on its own.
    struct Tongue {
        float angle, out, width, height, phase;
        Colour colour;
    };
    const Tongue tongues[] = {
        {0, 0.17f, 0.30f, 0.52f, 0.0f, {0.95f, 0.25f, 0.07f, 1}},   {72, 0.18f, 0.28f, 0.46f, 1.3f, {0.98f, 0.35f, 0.08f, 1}},
        {144, 0.16f, 0.30f, 0.56f, 2.6f, {0.95f, 0.28f, 0.07f, 1}}, {216, 0.18f, 0.27f, 0.44f, 3.9f, {1.0f, 0.42f, 0.10f, 1}},
        {288, 0.17f, 0.29f, 0.50f, 5.1f, {0.97f, 0.32f, 0.08f, 1}}, {30, 0.05f, 0.30f, 0.78f, 0.7f, {1.0f, 0.62f, 0.14f, 1}},
        {200, 0.05f, 0.24f, 0.66f, 2.2f, {1.0f, 0.86f, 0.30f, 1}},  {0, 0.0f, 0.14f, 0.42f, 4.6f, {1.0f, 0.98f, 0.78f, 1}},
    };
    for (const Tongue& t : tongues) {
        const float k = flicker(seconds, 9.0f, t.phase);
        // The flicker moves the height by up to a quarter: a 0.52 tongue ranges from 0.39 to 0.65.
        const float height = t.height * (1.0f + 0.25f * k);
        const float sway = 7.0f * flicker(seconds, 5.0f, t.phase + 2.0f);
        const float a = glm::radians(t.angle);
        const Vec3 at(t.out * std::cos(a), 0.1f, t.out * std::sin(a));
        // Applied from right to left: the pyramid is scaled, then lifted by half its height so its
        // base is at the origin, and only then swayed, so it leans from its foot and grows upward
        // without leaving the logs.
        const glm::mat4 m = base * translation(at) * rotationDegrees({sway, t.angle, -sway * 0.6f}) *
                            translation({0, height * 0.5f, 0}) * scaling({t.width, height, t.width});
        out.add(Primitive::Pyramid, m, t.colour, Lighting::Emissive);
    }
    // Used as the halo's alpha, which swings between 0.12 and 0.20.
    const float glow = 0.16f + 0.04f * flicker(seconds, 7.0f, 0.9f);
    out.add(Primitive::Sphere, base * partMatrix({0, 0.38f, 0}, {0.95f, 0.8f, 0.95f}), {1.0f, 0.72f, 0.25f, glow},
            Lighting::Emissive);
}

void buildTower(BatchWriter& out, const ModelPlacement& placement, const Colour& colour) {
    // Stretched, not fitted evenly, so the numbers below are shares of the mesh's own box, whose
    // sides may differ.
    const glm::mat4 box = fillBox(placement, Pivot::Feet);
    // In the unit box: a plinth, three blocks turned alternately, a roof and a flag.
    out.add(Primitive::Box, box * partMatrix({0, -0.46f, 0}, {1.0f, 0.08f, 1.0f}), shade(colour, 0.6f));
    const float blockHeight = 0.22f;
    for (int i = 0; i < 3; ++i) {
        // Blocks stack from the plinth's top at -0.42: centres -0.31, -0.09 and 0.13, ending at
        // 0.24, just inside the roof that starts at 0.23.
        const float y = -0.42f + blockHeight * (static_cast<float>(i) + 0.5f);
        const float width = 0.86f - 0.08f * static_cast<float>(i);
        const Colour c = i % 2 == 0 ? colour : shade(colour, 0.78f);
        out.add(Primitive::Box, box * translation({0, y, 0}) * rotationDegrees({0, i % 2 == 0 ? 0.0f : 12.0f, 0}) *
                                    scaling({width, blockHeight * 0.94f, width}), c);
        out.add(Primitive::Box, box * partMatrix({0, y + blockHeight * 0.47f, 0}, {width * 1.04f, 0.02f, width * 1.04f}),
                shade(colour, 0.55f));
    }
    out.add(Primitive::Pyramid, box * partMatrix({0, 0.34f, 0}, {0.84f, 0.22f, 0.84f}), {0.84f, 0.26f, 0.20f, 1});
    // The pole runs from 0.41, inside the roof whose tip is at 0.45, up to 0.53, so it and the
    // flag rise slightly above the mesh's box.
    out.add(Primitive::Box, box * partMatrix({0, 0.47f, 0}, {0.03f, 0.12f, 0.03f}), {0.35f, 0.25f, 0.18f, 1});
    out.add(Primitive::Box, box * partMatrix({0.09f, 0.50f, 0}, {0.16f, 0.06f, 0.015f}), {1.0f, 0.85f, 0.20f, 1});
}

}  // namespace engine
