/*
 * Builds one Detour tile out of scenery solids by running Recast's stages in order: voxelise,
 * filter, find the open space, split it into regions, trace them and make polygons. buildNavTile()
 * drives the stages and hands the result of one to the next through owning pointers. A stage that
 * fails returns an empty result and puts the reason in error, which ends the build. The grids in
 * between are freed on the way out; the packed bytes leave, owned by the returned NavTileData.
 */
#include "engine/navigation/internal/nav_mesh_build.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <vector>

#include "engine/navigation/internal/nav_build_config.h"
#include "engine/navigation/internal/nav_prism_raster.h"

namespace engine {

namespace {

constexpr unsigned short kWalkableFlag = 1;  // the only polygon flag queries ask for

// Recast objects must go back through the free function of their own type; the overloads let one
// deleter serve RecastPtr for all of them.
struct FreeRecast {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using RecastPtr = std::unique_ptr<T, FreeRecast>;

rcConfig configFor(const NavGeometry& geometry, const NavMeshSettings& s) {
    const NavBuildConfig c = navBuildConfig(geometry, s);
    // Zeroed first, so the border and tile sizes not set below are 0.
    rcConfig cfg{};
    // rcVcopy reads three floats starting at x, so Vec3 must hold x, y and z side by side.
    rcVcopy(cfg.bmin, &c.min.x);
    rcVcopy(cfg.bmax, &c.max.x);
    cfg.cs = c.cellSize;
    cfg.ch = c.cellHeight;
    cfg.walkableSlopeAngle = c.walkableSlopeAngle;
    cfg.walkableHeight = c.walkableHeight;
    cfg.walkableClimb = c.walkableClimb;
    cfg.walkableRadius = c.walkableRadius;
    cfg.maxEdgeLen = c.maxEdgeLength;
    cfg.maxSimplificationError = c.maxSimplificationError;
    cfg.minRegionArea = c.minRegionArea;
    cfg.mergeRegionArea = c.mergeRegionArea;
    cfg.maxVertsPerPoly = c.maxVerticesPerPolygon;
    cfg.detailSampleDist = c.detailSampleDistance;
    cfg.detailSampleMaxError = c.detailSampleMaxError;
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    return cfg;
}

// Voxelises the triangles and keeps the open space agents fit in.
RecastPtr<rcCompactHeightfield> walkableSpace(rcContext& ctx, const rcConfig& cfg, const NavGeometry& geometry,
                                              std::string& error) {
    // Freed on return: the compact field built from it holds its own copy of the spans.
    RecastPtr<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch)) {
        error = "cannot make the voxel grid";
        return nullptr;
    }
    if (!geometry.triangles.empty()) {
        // Triangles begin as unwalkable and the marking raises those less steep than the slope
        // limit, so walls and undersides still block but do not count as ground.
        std::vector<unsigned char> areas(static_cast<std::size_t>(geometry.triangleCount()), RC_NULL_AREA);
        rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices.data(), geometry.vertexCount(),
                                geometry.triangles.data(), geometry.triangleCount(), areas.data());
        if (!rcRasterizeTriangles(&ctx, geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                                  areas.data(), geometry.triangleCount(), *solid, cfg.walkableClimb)) {
            error = "cannot voxelise the scenery";
            return nullptr;
        }
    }
    // Goes into the same grid as the triangles and before the filters, so a prism overhanging a
    // tilted box limits the headroom there.
    if (!rasterizePrisms(ctx, geometry.prisms, *solid, cfg.walkableClimb)) {
        error = "cannot voxelise the scenery";
        return nullptr;
    }
    // The order matters: this filter turns low obstacles an agent can step onto into ground, and
    // run later it would bring back spans the ledge filter had ruled out. The other two then drop
    // spans beside too deep a fall and spans with too low a ceiling.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    RecastPtr<rcCompactHeightfield> open(rcAllocCompactHeightfield());
    // Erosion pulls the walkable area in by the agent's radius, so that paths can treat the agent
    // as a point; a radius of 0 skips it.
    if (!open || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *open) ||
        (cfg.walkableRadius > 0 && !rcErodeWalkableArea(&ctx, cfg.walkableRadius, *open))) {
        error = "cannot find the walkable space";
        return nullptr;
    }
    return open;
}

struct Polygons {
    RecastPtr<rcPolyMesh> mesh;
    RecastPtr<rcPolyMeshDetail> detail;
};

// Splits the walkable space into regions, traces them and turns them into
// convex polygons with a height detail mesh.
Polygons polygonsOf(rcContext& ctx, const rcConfig& cfg, rcCompactHeightfield& open, std::string& error) {
    // Watershed regions: the costliest step, but the cheaper monotone split
    // makes long thin polygons that send paths a third longer than need be.
    if (!rcBuildDistanceField(&ctx, open) ||
        !rcBuildRegions(&ctx, open, 0, cfg.minRegionArea, cfg.mergeRegionArea)) {
        error = "cannot split the walkable space into regions";
        return {};
    }
    RecastPtr<rcContourSet> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&ctx, open, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours)) {
        error = "cannot trace the walkable regions";
        return {};
    }
    Polygons out{RecastPtr<rcPolyMesh>(rcAllocPolyMesh()), RecastPtr<rcPolyMeshDetail>(rcAllocPolyMeshDetail())};
    if (!out.mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *out.mesh) || !out.detail ||
        !rcBuildPolyMeshDetail(&ctx, *out.mesh, open, cfg.detailSampleDist, cfg.detailSampleMaxError, *out.detail)) {
        error = "cannot make polygons of the walkable regions";
        // Drops both parts, even if the first was built, so the caller, which tests mesh alone,
        // never gets a mesh without its detail.
        return {};
    }
    return out;
}

NavTileData packTile(const rcConfig& cfg, const NavMeshSettings& settings, const Polygons& polygons,
                     std::string& error) {
    rcPolyMesh& mesh = *polygons.mesh;
    // Left at 0, a polygon would be passed over by Detour's default query filter, which needs a
    // shared flag bit.
    for (int i = 0; i < mesh.npolys; ++i) mesh.flags[i] = mesh.areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // Zeroed, so the tile sits at 0, 0 in layer 0 and has no off-mesh links.
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.detailMeshes = polygons.detail->meshes;
    params.detailVerts = polygons.detail->verts;
    params.detailVertsCount = polygons.detail->nverts;
    params.detailTris = polygons.detail->tris;
    params.detailTriCount = polygons.detail->ntris;
    // World units here, unlike the cell counts of the same names in cfg.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.maxClimb;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "cannot pack the polygons for Detour";
        return {};
    }
    NavTileData tile;
    tile.bytes.reset(data);
    tile.size = size;
    tile.polygons = mesh.npolys;
    return tile;
}

}  // namespace

// The bytes come from Detour's allocator, so they go back to it. Once a dtNavMesh has taken them
// over, release() keeps this from running on them.
void NavTileData::Free::operator()(unsigned char* data) const { dtFree(data); }

NavTileData buildNavTile(const NavGeometry& geometry, const NavMeshSettings& settings, std::string& error) {
    if (geometry.empty()) {
        error = "the scene has no solid static colliders";
        return {};
    }
    // Has to come before configFor(), which divides by these settings.
    if (const char* problem = badNavSetting(settings)) {
        error = problem;
        return {};
    }
    const rcConfig cfg = configFor(geometry, settings);
    rcContext ctx(false);  // no build log or timers
    RecastPtr<rcCompactHeightfield> open = walkableSpace(ctx, cfg, geometry, error);
    if (!open) return {};
    Polygons polygons = polygonsOf(ctx, cfg, *open, error);
    if (!polygons.mesh) return {};
    // Caught here to give a clear reason; Detour would refuse to pack an empty mesh anyway.
    if (polygons.mesh->npolys == 0) {
        error = "no ground is wide and clear enough for an agent";
        return {};
    }
    return packTile(cfg, settings, polygons, error);
}

}  // namespace engine
