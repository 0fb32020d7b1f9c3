// Wolf 6's two rings: glowing hoops that circle its body at a tilt, each
// turning its own way and slowly rocking (look 0 gold and wider, look 1
// sky blue and higher).
#include <cmath>

#include "game/looks/decorations/decoration_drawing.h"

namespace game {

namespace {

struct RingStyle {
    float radius, height, tilt, turnsPerSecond, bead;  // bead: the size of the beads riding it
    engine::Colour colour;
};

constexpr RingStyle kRings[] = {
    {0.62f, 0.02f, 16.0f, 0.35f, 0.095f, {1.00f, 0.84f, 0.30f, 1}},
    {0.50f, 0.16f, -24.0f, -0.5f, 0.085f, {0.50f, 0.85f, 1.00f, 1}},
};

}  // namespace

void drawRing(engine::BuiltModel& out, const DecorationInput& in) {
    const RingStyle& r = kRings[in.look == 1 ? 1 : 0];
    const float t = static_cast<float>(in.seconds);
    const float rock = 6.0f * std::sin(t * 1.3f + static_cast<float>(in.look) * 2.0f);
    const glm::mat4 frame = in.rig.centre * engine::translation({0, r.height, 0}) *
                            engine::rotationDegrees({r.tilt + rock, 360.0f * r.turnsPerSecond * t, r.tilt * 0.5f});
    // The Ring's tube runs 0.475 of its width out from the middle and is a
    // twentieth of the width thick, round in a box a twentieth as tall.
    const float across = 2 * r.radius / 0.95f;
    out.add(engine::Primitive::Ring, frame * engine::scaling({across, across / 20.0f, across}), r.colour,
            engine::Lighting::Emissive);
    // Beads ride the hoop so its turning shows.
    for (int i = 0; i < 3; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / 3.0f;
        const engine::Vec3 at(r.radius * std::cos(a), 0, r.radius * std::sin(a));
        out.add(engine::Primitive::Ellipsoid, frame * engine::partMatrix(at, engine::Vec3(r.bead)),
                {1, 1, 1, 1}, engine::Lighting::Emissive);
    }
}

}  // namespace game
