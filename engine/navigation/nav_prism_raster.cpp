/*
 * Writes upright solids straight into a Recast heightfield as walkable spans, one for each grid
 * column a prism covers.
 */
#include "engine/navigation/internal/nav_prism_raster.h"

#include "engine/navigation/internal/nav_prism_cells.h"

namespace engine {

bool rasterizePrisms(rcContext& ctx, const std::vector<NavPrism>& prisms, rcHeightfield& field, int mergeClimb) {
    const NavGrid grid{Vec3(field.bmin[0], field.bmin[1], field.bmin[2]), field.cs, field.ch, field.width,
                       field.height};
    const auto fill = [&](int x, int z, int bottom, int top) {
        return rcAddSpan(&ctx, field, x, z, static_cast<unsigned short>(bottom), static_cast<unsigned short>(top),
                         RC_WALKABLE_AREA, mergeClimb);
    };
    // The first prism that reports failure ends the work; spans already added stay in the field.
    for (const NavPrism& prism : prisms)
        if (!forEachPrismColumn(prism, grid, fill)) return false;
    return true;
}

}  // namespace engine
