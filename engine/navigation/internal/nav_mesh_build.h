// Inside of the navigation module: runs Recast over the scenery triangles
// and packs the result as a Detour mesh tile.
#pragma once

#define PAWDO_INTERNAL_OF navigation
#include "engine/internal_only.h"

#include <memory>
#include <string>

#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation.h"

namespace engine {

// A Detour tile as dtCreateNavMeshData makes it, freed with dtFree.
struct NavTileData {
    struct Free {
        void operator()(unsigned char* data) const;
    };
    std::unique_ptr<unsigned char, Free> bytes;
    int size = 0;
    int polygons = 0;
};

// Empty `bytes` and `error` set when nothing walkable comes out or a step fails.
NavTileData buildNavTile(const NavGeometry& geometry, const NavMeshSettings& settings, std::string& error);

}  // namespace engine
