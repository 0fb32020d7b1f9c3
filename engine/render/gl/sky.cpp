#include "engine/render/gl/internal/sky.h"

#include <algorithm>
#include <cmath>

namespace engine {

SkyBands skyBands(const RenderSettings& settings) {
    const ScenePalette& palette = settings.palette;
    SkyBands bands{palette.zenith, palette.horizon, palette.below};
    if (settings.fog) {
        const Vec3 fog(settings.fogColour.r, settings.fogColour.g, settings.fogColour.b);
        bands.horizon = glm::mix(palette.horizon, fog, 0.55f);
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
