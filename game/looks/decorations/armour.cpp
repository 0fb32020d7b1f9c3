// Wolf 4's armour on its right foreleg: a steel shoulder guard with a gem,
// a bracer over the upper leg and a greave over the lower one, each edged
// with gold bands; it bends with the leg.
#include "game/looks/decorations/decoration_drawing.h"

namespace game {

namespace {

using engine::Colour;
using engine::Primitive;
using engine::Vec3;
using engine::partMatrix;

constexpr Colour kSteel{0.74f, 0.77f, 0.84f, 1};
constexpr Colour kSteelDark{0.46f, 0.50f, 0.60f, 1};
constexpr Colour kGold{0.98f, 0.76f, 0.24f, 1};
constexpr Colour kGem{0.30f, 0.85f, 1.00f, 1};

// A gold band round the leg `y` down its segment.
void band(engine::BuiltModel& out, const glm::mat4& segment, float y, float radius) {
    out.add(Primitive::Tube, segment * partMatrix({0, y, 0}, {radius * 2, 0.018f, radius * 2}), kGold);
}

}  // namespace

void drawArmour(engine::BuiltModel& out, const DecorationInput& in) {
    const WolfLeg& leg = in.rig.legs[kFrontRightLeg];
    // The shoulder guard sits on the outside (-x) of the shoulder.
    out.add(Primitive::Ellipsoid, leg.upper * partMatrix({-0.045f, 0.01f, 0.005f}, {0.09f, 0.15f, 0.16f}), kSteel);
    out.add(Primitive::Ellipsoid, leg.upper * partMatrix({-0.09f, 0.02f, 0.005f}, {0.02f, 0.045f, 0.045f}), kGem,
            engine::Lighting::Emissive);
    out.add(Primitive::Capsule, leg.upper * engine::capsuleBetween({0, -0.05f, 0}, {0, -leg.upperLength + 0.02f, 0}, 0.05f),
            kSteelDark);
    band(out, leg.upper, -0.05f, 0.052f);
    out.add(Primitive::Capsule, leg.lower * engine::capsuleBetween({0, -0.01f, 0}, {0, -leg.lowerLength + 0.04f, 0}, 0.041f),
            kSteel);
    band(out, leg.lower, -0.005f, 0.045f);
    band(out, leg.lower, -leg.lowerLength + 0.035f, 0.043f);
}

}  // namespace game
