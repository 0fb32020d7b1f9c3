// Inside of the navigation module: the voxel grid and the build limits a
// mesh is made with, worked out from the scenery and the settings. Both
// backends (Debian's Recast, and the web build's bridge to Recast compiled
// to WebAssembly) build with these same numbers, so they give the same mesh.
#pragma once

#define PAWDO_INTERNAL_OF navigation
#include "engine/internal_only.h"

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"

namespace engine {

// Recast's rcConfig, field for field, in world units and cells.
struct NavBuildConfig {
    Vec3 min{0}, max{0};  // the box the voxel grid covers
    int width = 0, height = 0;  // cells along x and z
    float cellSize = 0, cellHeight = 0;
    float walkableSlopeAngle = 0;
    int walkableHeight = 0, walkableClimb = 0, walkableRadius = 0;  // in cells
    int maxEdgeLength = 0;
    float maxSimplificationError = 0;
    int minRegionArea = 0, mergeRegionArea = 0;
    int maxVerticesPerPolygon = 0;
    float detailSampleDistance = 0, detailSampleMaxError = 0;
};

// Settings come from content: a value Recast cannot work with is named; null when all are usable.
const char* badNavSetting(const NavMeshSettings& settings);

NavBuildConfig navBuildConfig(const NavGeometry& geometry, const NavMeshSettings& settings);

}  // namespace engine
