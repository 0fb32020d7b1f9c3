#include "engine/render/gl/internal/sky.h"

#include <algorithm>
#include <cmath>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/internal/camera_view.h"

namespace engine {

namespace {

// Rows follow the gradient closely enough that the per-corner colours,
// blended across each triangle, stay within a step or two of the curve;
// across the screen the gradient changes little.
constexpr int kDomeColumns = 8;
constexpr int kDomeRows = 32;
constexpr float kDomeReach = 0.98f;  // of the far plane's distance

}  // namespace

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

void buildSkyDome(const CameraView& view, const SkyBands& bands, IndexedBatch& out) {
    out.clear();
    const glm::mat4 screenToWorld = glm::inverse(view.viewProjection);
    for (int row = 0; row <= kDomeRows; ++row) {
        for (int column = 0; column <= kDomeColumns; ++column) {
            const Vec2 ndc(-1.0f + 2.0f * static_cast<float>(column) / kDomeColumns,
                           -1.0f + 2.0f * static_cast<float>(row) / kDomeRows);
            const Vec3 ray = rayThroughScreen(screenToWorld, view.position, ndc);
            const Vec3 c = skyColour(bands, ray);
            out.vertices.push_back(
                {view.position + ray * (view.farClip * kDomeReach), Vec3(0.0f), packColour({c.x, c.y, c.z, 1})});
        }
    }
    auto at = [](int column, int row) { return static_cast<std::uint32_t>(row * (kDomeColumns + 1) + column); };
    for (int row = 0; row < kDomeRows; ++row) {
        for (int column = 0; column < kDomeColumns; ++column) {
            const std::uint32_t a = at(column, row), b = at(column + 1, row);
            const std::uint32_t c = at(column + 1, row + 1), d = at(column, row + 1);
            // Clockwise on screen, as the scene's front faces are.
            out.indices.insert(out.indices.end(), {a, c, b, a, d, c});
        }
    }
}

}  // namespace engine
