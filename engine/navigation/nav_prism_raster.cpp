#include "engine/navigation/internal/nav_prism_raster.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The x range the convex outline covers within the strip z0..z1; false when
// it misses the strip. The part of the outline inside the strip is bounded by
// the edges clipped to it, so their ends give the range.
bool stripExtent(const std::vector<Vec2>& outline, float z0, float z1, float& xMin, float& xMax) {
    bool hit = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        float from = 0.0f, to = 1.0f;
        const float dz = b.y - a.y;
        if (std::abs(dz) < 1e-9f) {
            if (a.y < z0 || a.y > z1) continue;
        } else {
            float t0 = (z0 - a.y) / dz, t1 = (z1 - a.y) / dz;
            if (t0 > t1) std::swap(t0, t1);
            from = std::max(from, t0);
            to = std::min(to, t1);
            if (from > to) continue;
        }
        for (const float t : {from, to}) {
            const float x = a.x + (b.x - a.x) * t;
            xMin = hit ? std::min(xMin, x) : x;
            xMax = hit ? std::max(xMax, x) : x;
            hit = true;
        }
    }
    return hit;
}

int cellOf(float coordinate, float origin, float cellSize, int cells) {
    return std::clamp(static_cast<int>(std::floor((coordinate - origin) / cellSize)), 0, cells - 1);
}

bool rasterizePrism(rcContext& ctx, const NavPrism& prism, rcHeightfield& field, int mergeClimb) {
    const float* origin = field.bmin;
    // A height on a cell boundary stays on it despite rounding, so ground at
    // 0 is walked at 0 rather than a cell above.
    constexpr float kSlack = 1e-3f;
    const float low = std::floor((prism.low - origin[1]) / field.ch + kSlack);
    const float high = std::ceil((prism.high - origin[1]) / field.ch - kSlack);
    const int bottom = std::clamp(static_cast<int>(low), 0, RC_SPAN_MAX_HEIGHT - 1);
    const int top = std::clamp(static_cast<int>(high), bottom + 1, RC_SPAN_MAX_HEIGHT);
    float zMin = prism.outline[0].y, zMax = zMin;
    for (const Vec2& p : prism.outline) {
        zMin = std::min(zMin, p.y);
        zMax = std::max(zMax, p.y);
    }
    const int zFirst = cellOf(zMin, origin[2], field.cs, field.height);
    const int zLast = cellOf(zMax, origin[2], field.cs, field.height);
    for (int z = zFirst; z <= zLast; ++z) {
        const float z0 = origin[2] + static_cast<float>(z) * field.cs;
        float xMin = 0, xMax = 0;
        if (!stripExtent(prism.outline, z0, z0 + field.cs, xMin, xMax)) continue;
        const int xLast = cellOf(xMax, origin[0], field.cs, field.width);
        for (int x = cellOf(xMin, origin[0], field.cs, field.width); x <= xLast; ++x)
            if (!rcAddSpan(&ctx, field, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
                           RC_WALKABLE_AREA, mergeClimb))
                return false;
    }
    return true;
}

}  // namespace

bool rasterizePrisms(rcContext& ctx, const std::vector<NavPrism>& prisms, rcHeightfield& field, int mergeClimb) {
    for (const NavPrism& prism : prisms)
        if (!prism.outline.empty() && !rasterizePrism(ctx, prism, field, mergeClimb)) return false;
    return true;
}

}  // namespace engine
