#include "engine/navigation/internal/nav_prism_cells.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

// The tallest span Recast stores (RC_SPAN_MAX_HEIGHT).
constexpr int kSpanMaxHeight = (1 << 13) - 1;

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

}  // namespace

bool forEachPrismColumn(const NavPrism& prism, const NavGrid& grid,
                        const std::function<bool(int x, int z, int bottom, int top)>& fill) {
    if (prism.outline.empty()) return true;
    const Vec3& origin = grid.origin;
    // A height on a cell boundary stays on it despite rounding, so ground at
    // 0 is walked at 0 rather than a cell above.
    constexpr float kSlack = 1e-3f;
    const float low = std::floor((prism.low - origin.y) / grid.cellHeight + kSlack);
    const float high = std::ceil((prism.high - origin.y) / grid.cellHeight - kSlack);
    const int bottom = std::clamp(static_cast<int>(low), 0, kSpanMaxHeight - 1);
    const int top = std::clamp(static_cast<int>(high), bottom + 1, kSpanMaxHeight);
    float zMin = prism.outline[0].y, zMax = zMin;
    for (const Vec2& p : prism.outline) {
        zMin = std::min(zMin, p.y);
        zMax = std::max(zMax, p.y);
    }
    const int zFirst = cellOf(zMin, origin.z, grid.cellSize, grid.height);
    const int zLast = cellOf(zMax, origin.z, grid.cellSize, grid.height);
    for (int z = zFirst; z <= zLast; ++z) {
        const float z0 = origin.z + static_cast<float>(z) * grid.cellSize;
        float xMin = 0, xMax = 0;
        if (!stripExtent(prism.outline, z0, z0 + grid.cellSize, xMin, xMax)) continue;
        const int xLast = cellOf(xMax, origin.x, grid.cellSize, grid.width);
        for (int x = cellOf(xMin, origin.x, grid.cellSize, grid.width); x <= xLast; ++x)
            if (!fill(x, z, bottom, top)) return false;
    }
    return true;
}

}  // namespace engine
