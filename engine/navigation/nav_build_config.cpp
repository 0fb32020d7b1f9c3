/*
 * Turns navigation settings in world units into the mix of voxel counts and world lengths a Recast
 * build takes. badNavSetting() has to pass first, since navBuildConfig() divides by the cell sizes
 * unchecked; the bounds of the geometry then settle the cell size, and the lengths counted in
 * cells follow from it.
 */
#include "engine/navigation/internal/nav_build_config.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The float tests are negated so that a NaN fails them too. Returns the first problem found, or
// null.
const char* badNavSetting(const NavMeshSettings& s) {
    if (!(s.cellSize > 0.0f)) return "cellSize must be above 0";
    if (!(s.cellHeight > 0.0f)) return "cellHeight must be above 0";
    if (!(s.agentRadius >= 0.0f)) return "agentRadius must not be negative";
    if (!(s.agentHeight >= 3.0f * s.cellHeight)) return "agentHeight must be at least three cellHeights";
    if (!(s.maxClimb >= 0.0f)) return "maxClimb must not be negative";
    if (!(s.maxSlope >= 0.0f && s.maxSlope < 90.0f)) return "maxSlope must be from 0 up to (not including) 90";
    if (s.maxCells < 1) return "maxCells must be at least 1";
    return nullptr;
}

namespace {

// The cell size for the settings, made larger when the field would need more than maxCells.
float cellSizeFor(const Vec3& min, const Vec3& max, const NavMeshSettings& s) {
    // A 200 by 200 field with maxCells 40000 gets cells of at least 1.
    const float area = (max.x - min.x) * (max.z - min.z);
    const float cells = static_cast<float>(s.maxCells);
    return std::max(s.cellSize, std::sqrt(area / cells));
}

}  // namespace

NavBuildConfig navBuildConfig(const NavGeometry& geometry, const NavMeshSettings& s) {
    NavBuildConfig cfg;
    geometry.bounds(cfg.min, cfg.max);
    cfg.cellSize = cellSizeFor(cfg.min, cfg.max, s);
    cfg.cellHeight = s.cellHeight;
    cfg.walkableSlopeAngle = s.maxSlope;
    // Height and radius round up and climb rounds down, to err towards clearance: with cells of
    // 0.2, a radius of 0.5 takes 3 and a climb of 0.5 takes 2.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.maxClimb / cfg.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cellSize));
    cfg.maxEdgeLength = static_cast<int>(12.0f / cfg.cellSize);
    cfg.maxSimplificationError = 1.3f;
    cfg.minRegionArea = 8 * 8;  // drops specks of ground nothing can reach
    cfg.mergeRegionArea = 20 * 20;
    // The most vertices Detour takes per polygon.
    cfg.maxVerticesPerPolygon = 6;
    cfg.detailSampleDistance = 6.0f * cfg.cellSize;
    cfg.detailSampleMaxError = 1.0f * cfg.cellHeight;
    // As rcCalcGridSize counts them.
    cfg.width = static_cast<int>((cfg.max.x - cfg.min.x) / cfg.cellSize + 0.5f);
    cfg.height = static_cast<int>((cfg.max.z - cfg.min.z) / cfg.cellSize + 0.5f);
    return cfg;
}

}  // namespace engine
