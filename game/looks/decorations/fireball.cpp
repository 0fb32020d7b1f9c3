// Wolf 8's fireballs: two balls of flame orbiting it half a turn apart
// (look 0 and 1), a white-hot heart in flickering orange and red, trailing
// embers.
#include <cmath>

#include "game/looks/decorations/decoration_drawing.h"

namespace game {

namespace {

using engine::Colour;
using engine::Lighting;
using engine::Primitive;
using engine::Vec3;

float flicker(float t, float phase) { return 0.6f * std::sin(t * 17.0f + phase) + 0.4f * std::sin(t * 29.0f + 2.1f * phase); }

}  // namespace

void drawFireball(engine::BuiltModel& out, const DecorationInput& in) {
    const float t = static_cast<float>(in.seconds);
    const float phase = 0.5f * static_cast<float>(in.look);
    const float turns = -0.35f * t + phase;
    const float height = 0.22f + 0.05f * std::sin(t * 3.0f + 6.2831853f * phase);
    for (int i = 3; i >= 1; --i) {  // embers behind it, dimmer and smaller
        const float k = static_cast<float>(i);
        const glm::mat4 at = orbitFrame(in.rig, turns + 0.03f * k, 0.55f, height + 0.02f * k);
        out.add(Primitive::Ellipsoid, at * engine::scaling(Vec3(0.09f - 0.018f * k)), {1.0f, 0.45f - 0.08f * k, 0.08f, 0.8f},
                Lighting::Emissive);
    }
    const glm::mat4 at = orbitFrame(in.rig, turns, 0.55f, height);
    const float f = flicker(t, 5.0f * phase);
    out.add(Primitive::Ellipsoid, at * engine::scaling(Vec3(0.25f + 0.02f * f, 0.27f + 0.03f * f, 0.25f)),
            {0.95f, 0.22f, 0.05f, 0.45f}, Lighting::Emissive);
    out.add(Primitive::Ellipsoid, at * engine::scaling(Vec3(0.17f, 0.19f + 0.02f * f, 0.17f)), Colour{1.0f, 0.55f, 0.10f, 1},
            Lighting::Emissive);
    out.add(Primitive::Ellipsoid, at * engine::scaling(Vec3(0.09f)), Colour{1.0f, 0.95f, 0.70f, 1}, Lighting::Emissive);
    // A tongue of flame licking up from it.
    out.add(Primitive::Cone, at * engine::partMatrix({0, 0.11f + 0.01f * f, 0}, {0.12f, 0.16f + 0.03f * f, 0.12f}),
            Colour{1.0f, 0.62f, 0.14f, 1}, Lighting::Emissive);
}

}  // namespace game
