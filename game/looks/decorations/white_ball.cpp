// Wolf 7's white balls: four glowing pearls that orbit it a quarter turn
// apart (look 0 to 3), bobbing, each with a soft halo and a short trail.
#include <cmath>

#include "game/looks/decorations/decoration_drawing.h"

namespace game {

void drawWhiteBall(engine::BuiltModel& out, const DecorationInput& in) {
    const float t = static_cast<float>(in.seconds);
    const float phase = 0.25f * static_cast<float>(in.look);
    const float bob = 0.06f * std::sin(t * 2.4f + 6.2831853f * phase);
    for (int i = 3; i >= 0; --i) {  // the trail first, the ball last
        const float behind = 0.035f * static_cast<float>(i);
        const glm::mat4 at = orbitFrame(in.rig, 0.3f * t + phase - behind, 0.56f, 0.16f + bob);
        const float size = 0.13f * (1.0f - 0.2f * static_cast<float>(i));
        const float alpha = i == 0 ? 1.0f : 0.55f - 0.12f * static_cast<float>(i);
        out.add(engine::Primitive::Ellipsoid, at * engine::scaling(engine::Vec3(size)), {1, 1, 1, alpha},
                engine::Lighting::Emissive);
    }
    const glm::mat4 ball = orbitFrame(in.rig, 0.3f * t + phase, 0.56f, 0.16f + bob);
    out.add(engine::Primitive::Ellipsoid, ball * engine::scaling(engine::Vec3(0.22f)), {0.92f, 0.88f, 1.0f, 0.3f},
            engine::Lighting::Emissive);
}

}  // namespace game
