// Inside of the navigation module: fills the voxel columns an upright solid
// covers, from its bottom to its top, with its top as walkable ground.
#pragma once

#define PAWDO_INTERNAL_OF navigation
#include "engine/internal_only.h"

#include <Recast.h>

#include <vector>

#include "engine/navigation/nav_mesh.h"

namespace engine {

// Every column the outline touches counts, so thin walls never fall between
// cell centres. False when Recast runs out of memory.
bool rasterizePrisms(rcContext& ctx, const std::vector<NavPrism>& prisms, rcHeightfield& field, int mergeClimb);

}  // namespace engine
