// Inside of the navigation module: the voxel columns an upright solid
// covers, from its bottom to its top, with its top as walkable ground. Both
// navigation backends fill these columns, each with its own Recast.
#pragma once

#define PAWDO_INTERNAL_OF navigation
#include "engine/internal_only.h"

#include <functional>

#include "engine/math/math.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {

// A voxel grid as Recast lays it out: cells from `origin` along x and z.
struct NavGrid {
    Vec3 origin{0};
    float cellSize = 0, cellHeight = 0;
    int width = 0, height = 0;
};

// Every column the outline touches counts, so thin walls never fall between
// cell centres. `fill(x, z, bottom, top)` is told each column with the span
// of rows to fill; it returns false to stop (out of memory), and so does this.
bool forEachPrismColumn(const NavPrism& prism, const NavGrid& grid,
                        const std::function<bool(int x, int z, int bottom, int top)>& fill);

}  // namespace engine
