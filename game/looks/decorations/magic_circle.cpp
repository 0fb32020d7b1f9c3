// The magic circle on the ground under wolves 7 and 8: a glowing disc edged
// by two rings, with a six-pointed star and runes between the rings turning
// slowly and the light pulsing. Look 0 is wolf 7's lilac, look 1 wolf 8's
// fire orange. It lies on the floor even while the wolf jumps.
#include <cmath>

#include "game/looks/decorations/decoration_drawing.h"

namespace game {

namespace {

using engine::Colour;
using engine::Lighting;
using engine::Primitive;
using engine::Vec3;
using engine::partMatrix;
using engine::rotationDegrees;
using engine::translation;

struct CircleStyle {
    Colour glow, line;
    float turnsPerSecond;
};

constexpr CircleStyle kStyles[] = {
    {{0.62f, 0.38f, 1.00f, 0.30f}, {0.90f, 0.80f, 1.00f, 1}, 0.06f},
    {{1.00f, 0.32f, 0.06f, 0.32f}, {1.00f, 0.80f, 0.25f, 1}, -0.08f},
};

constexpr float kRadius = 0.72f;

// A straight line of light on the floor from `a` to `b`.
void line(engine::BuiltModel& out, const glm::mat4& frame, Vec3 a, Vec3 b, const Colour& colour) {
    const Vec3 middle = (a + b) * 0.5f;
    const float angle = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
    out.add(Primitive::Box,
            frame * translation(middle) * rotationDegrees({0, angle, 0}) * engine::scaling({0.035f, 0.008f, glm::length(b - a)}),
            colour, Lighting::Emissive);
}

Vec3 onCircle(float radius, float turns) {
    const float a = 6.2831853f * turns;
    return {radius * std::sin(a), 0, radius * std::cos(a)};
}

}  // namespace

void drawMagicCircle(engine::BuiltModel& out, const DecorationInput& in) {
    const CircleStyle& s = kStyles[in.look == 1 ? 1 : 0];
    const float t = static_cast<float>(in.seconds);
    const float pulse = 0.5f + 0.5f * std::sin(t * 2.5f);
    // The lines lie above the glowing disc, so the see-through disc drawn
    // after them never veils them.
    const glm::mat4 floor = in.rig.ground * translation({0, 0.02f, 0});
    Colour glow = s.glow;
    glow.a *= 0.75f + 0.5f * pulse;
    out.add(Primitive::Disc, in.rig.ground * translation({0, 0.008f, 0}) * engine::scaling({2 * kRadius, 1, 2 * kRadius}),
            glow, Lighting::Emissive);
    const glm::mat4 turning = floor * rotationDegrees({0, 360.0f * s.turnsPerSecond * t, 0});
    for (float r : {kRadius, kRadius * 0.74f})
        out.add(Primitive::Ring, turning * engine::scaling({2 * r, 0.02f, 2 * r}), s.line, Lighting::Emissive);
    // Two triangles make the star.
    const float star = kRadius * 0.72f;
    for (float offset : {0.0f, 0.5f / 3.0f})
        for (int i = 0; i < 3; ++i)
            line(out, turning, onCircle(star, offset + static_cast<float>(i) / 3.0f),
                 onCircle(star, offset + static_cast<float>(i + 1) / 3.0f), s.line);
    // Runes in the band between the rings, turning against the star.
    const glm::mat4 runes = floor * rotationDegrees({0, -540.0f * s.turnsPerSecond * t, 0});
    for (int i = 0; i < 8; ++i) {
        const float turns = static_cast<float>(i) / 8.0f;
        const Vec3 at = onCircle(kRadius * 0.87f, turns);
        out.add(Primitive::Box, runes * translation(at) * rotationDegrees({0, 360.0f * turns + 45.0f * static_cast<float>(i % 2), 0}) *
                                    engine::scaling({0.05f, 0.006f, 0.02f + 0.02f * static_cast<float>(i % 3)}),
                s.line, Lighting::Emissive);
    }
}

}  // namespace game
