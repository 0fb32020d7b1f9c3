#include "engine/render/gl/internal/sky.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

SkyLook look(Vec3 zenith, Vec3 horizon, Vec3 below, Vec3 sun) {
    SkyLook s;
    s.zenith = zenith;
    s.horizon = horizon;
    s.below = below;
    s.sunColour = sun;
    // Ambient takes only a hint of the sky's hue, so a red dusk does not
    // turn green grass to mud.
    auto hint = [](const Vec3& c) {
        const float grey = 0.299f * c.x + 0.587f * c.y + 0.114f * c.z;
        return glm::mix(Vec3(grey), c, 0.4f);
    };
    s.skyAmbient = hint(glm::mix(zenith, horizon, 0.5f)) * 0.6f;
    s.groundAmbient = hint(below) * 0.35f;
    // From above, behind the stage camera and to its left: faces towards the
    // camera are lit and shadows fall forward-right, which reads well.
    s.lightDirection = glm::normalize(Vec3(0.45f, -0.85f, 0.38f));
    return s;
}

}  // namespace

SkyLook skyLookFor(std::string_view skybox) {
    if (skybox == "sky1")  // warm forest: golden afternoon
        return look({0.40f, 0.63f, 0.86f}, {1.00f, 0.86f, 0.64f}, {0.55f, 0.47f, 0.36f}, {1.00f, 0.92f, 0.78f});
    if (skybox == "sky2")  // pale mountain: thin cold air
        return look({0.58f, 0.74f, 0.91f}, {0.94f, 0.96f, 0.98f}, {0.80f, 0.82f, 0.86f}, {0.98f, 0.99f, 1.00f});
    if (skybox == "sky3")  // red hill: a burning dusk
        return look({0.34f, 0.17f, 0.32f}, {0.99f, 0.47f, 0.30f}, {0.45f, 0.25f, 0.24f}, {1.00f, 0.80f, 0.66f});
    return look({0.27f, 0.58f, 0.95f}, {0.80f, 0.92f, 1.00f}, {0.55f, 0.66f, 0.55f}, {1.00f, 0.98f, 0.92f});
}

SkyBands skyBands(const SkyLook& look, const RenderSettings& settings) {
    SkyBands bands{look.zenith, look.horizon, look.below};
    if (settings.fog) {
        const Vec3 fog(settings.fogColour.r, settings.fogColour.g, settings.fogColour.b);
        bands.horizon = glm::mix(look.horizon, fog, 0.55f);
        bands.below = fog;
    }
    return bands;
}

Vec3 skyColour(const SkyBands& bands, const Vec3& direction) {
    const float e = direction.y;
    if (e >= 0) return glm::mix(bands.horizon, bands.zenith, std::sqrt(std::min(e, 1.0f)));
    return glm::mix(bands.horizon, bands.below, std::clamp(-e * 5.0f, 0.0f, 1.0f));
}

}  // namespace engine
