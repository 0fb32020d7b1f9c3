// The fire: two crossed logs and tongues of flame that flicker in height and
// sway, standing on its mesh's floor; it casts no shadow.
#include <cmath>

#include "game/looks/register_looks.h"

namespace game {

namespace {

using engine::Colour;
using engine::Lighting;
using engine::Primitive;
using engine::Vec3;
using engine::rotationDegrees;
using engine::scaling;
using engine::translation;

// Sums three sines whose weights add up to 1, so the result stays within -1 and 1. The uneven
// rates hide the repeat: the pattern recurs only when t has grown by 20 pi, about 7 seconds at
// rate 9. The sum is done in double so a long running time keeps its precision.
float flicker(double seconds, float rate, float phase) {
    const double t = seconds * rate + phase;
    return static_cast<float>(0.6 * std::sin(t) + 0.3 * std::sin(t * 2.7 + 1.3) + 0.1 * std::sin(t * 6.1 + 0.4));
}

// The angle is in degrees and both places the tongue round the middle and turns it; out is its
// distance from the middle. The phase keeps neighbours from flickering in step.
struct Tongue {
    float angle, out, width, height, phase;
    Colour colour;
};

// Round the middle, red and orange outside, yellow and white in the heart.
constexpr Tongue kTongues[] = {
    {0, 0.17f, 0.30f, 0.52f, 0.0f, {0.95f, 0.25f, 0.07f, 1}},   {72, 0.18f, 0.28f, 0.46f, 1.3f, {0.98f, 0.35f, 0.08f, 1}},
    {144, 0.16f, 0.30f, 0.56f, 2.6f, {0.95f, 0.28f, 0.07f, 1}}, {216, 0.18f, 0.27f, 0.44f, 3.9f, {1.0f, 0.42f, 0.10f, 1}},
    {288, 0.17f, 0.29f, 0.50f, 5.1f, {0.97f, 0.32f, 0.08f, 1}}, {30, 0.05f, 0.30f, 0.78f, 0.7f, {1.0f, 0.62f, 0.14f, 1}},
    {200, 0.05f, 0.24f, 0.66f, 2.2f, {1.0f, 0.86f, 0.30f, 1}},  {0, 0.0f, 0.14f, 0.42f, 4.6f, {1.0f, 0.98f, 0.78f, 1}},
};

void addTongue(engine::BuiltModel& out, const glm::mat4& base, const Tongue& t, double seconds) {
    const float k = flicker(seconds, 9.0f, t.phase);
    // Height varies by a quarter either way: 0.52 runs from 0.39 to 0.65.
    const float height = t.height * (1.0f + 0.25f * k);
    const float sway = 7.0f * flicker(seconds, 5.0f, t.phase + 2.0f);
    const float a = glm::radians(t.angle);
    // The foot starts at 0.1, just under the logs' top at 0.12, so no gap shows below the flame.
    const Vec3 at(t.out * std::cos(a), 0.1f, t.out * std::sin(a));
    // Applied from right to left: size, lift by half the height, tilt, then move. Lifting before
    // tilting makes the tongue grow and sway from its foot rather than about its middle.
    const glm::mat4 m = base * translation(at) * rotationDegrees({sway, t.angle, -sway * 0.6f}) *
                        translation({0, height * 0.5f, 0}) * scaling({t.width, height, t.width});
    out.add(Primitive::Pyramid, m, t.colour, Lighting::Emissive);
}

// Keeps no state between calls; the shape follows from the placement and the seconds alone.
void buildFire(const engine::ModelInput& in, engine::BuiltModel& out) {
    const double seconds = in.seconds;
    const glm::mat4 base = engine::fitOnFloor(in.placement, {1, 1, 1}, engine::Pivot::Feet);
    const Colour log{0.36f, 0.22f, 0.12f, 1};
    // Centred at half its 0.12 thickness, so the log rests on the floor.
    out.add(Primitive::Box, base * translation({0, 0.06f, 0}) * rotationDegrees({0, 35, 0}) * scaling({0.8f, 0.12f, 0.16f}), log);
    out.add(Primitive::Box, base * translation({0, 0.06f, 0}) * rotationDegrees({0, -35, 0}) * scaling({0.8f, 0.12f, 0.16f}), log);
    for (const Tongue& t : kTongues) addTongue(out, base, t, seconds);
    // Used as the halo's alpha, which stays between 0.12 and 0.20, so the flames show through.
    const float glow = 0.16f + 0.04f * flicker(seconds, 7.0f, 0.9f);
    out.add(Primitive::Sphere, base * engine::partMatrix({0, 0.38f, 0}, {0.95f, 0.8f, 0.95f}), {1.0f, 0.72f, 0.25f, glow},
            Lighting::Emissive);
    // Taken from the placed unit box, not from the parts, so the bounds do not flicker with the
    // flames.
    out.bounds = engine::fittedBounds(in.placement, {1, 1, 1}, engine::Pivot::Feet);
}

}  // namespace

void registerFireModel(engine::ModelRegistry& registry) { registry.add(std::string(kFireModel), buildFire); }

}  // namespace game
