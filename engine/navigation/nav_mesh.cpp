#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <array>

#include "engine/navigation/internal/nav_mesh_build.h"

namespace engine {

namespace {

// How far from the mesh a path's ends may be and still be moved onto it.
constexpr float kSnapReach[3] = {3.0f, 6.0f, 3.0f};
// Search nodes: enough for a path across a large field strewn with obstacles.
constexpr int kMaxSearchNodes = 4096;
constexpr int kMaxPathPolygons = 512;
constexpr int kMaxCorners = 256;

struct FreeNavMesh {
    void operator()(dtNavMesh* p) const { dtFreeNavMesh(p); }
    void operator()(dtNavMeshQuery* p) const { dtFreeNavMeshQuery(p); }
};

}  // namespace

struct NavMesh::Detour {
    std::unique_ptr<dtNavMesh, FreeNavMesh> mesh{dtAllocNavMesh()};
    std::unique_ptr<dtNavMeshQuery, FreeNavMesh> query{dtAllocNavMeshQuery()};
    dtQueryFilter filter;

    // The nearest polygon and the point on it, or a zero polygon.
    dtPolyRef snap(const Vec3& point, Vec3& onMesh) const {
        dtPolyRef ref = 0;
        float nearest[3];
        const float centre[3] = {point.x, point.y, point.z};
        if (dtStatusFailed(query->findNearestPoly(centre, kSnapReach, &filter, &ref, nearest))) return 0;
        if (ref) onMesh = Vec3(nearest[0], nearest[1], nearest[2]);
        return ref;
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour, int polygons) : detour_(std::move(detour)), polygons_(polygons) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                        std::string& error) {
    NavTileData tile = buildNavTile(geometry, settings, error);
    if (!tile.bytes) return nullptr;
    auto detour = std::make_unique<Detour>();
    if (!detour->mesh || !detour->query) {
        error = "out of memory for the navigation mesh";
        return nullptr;
    }
    // The mesh owns the tile from here on and frees it with itself.
    if (dtStatusFailed(detour->mesh->init(tile.bytes.get(), tile.size, DT_TILE_FREE_DATA))) {
        error = "Detour refused the navigation mesh";
        return nullptr;
    }
    tile.bytes.release();
    if (dtStatusFailed(detour->query->init(detour->mesh.get(), kMaxSearchNodes))) {
        error = "cannot set up path queries";
        return nullptr;
    }
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour), tile.polygons));
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point) const {
    Vec3 onMesh;
    if (!detour_->snap(point, onMesh)) return std::nullopt;
    return onMesh;
}

NavPath NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    Vec3 start, end;
    const dtPolyRef startRef = detour_->snap(from, start);
    const dtPolyRef endRef = detour_->snap(to, end);
    if (!startRef || !endRef) return {};

    std::array<dtPolyRef, kMaxPathPolygons> corridor;
    int corridorSize = 0;
    const dtStatus status = detour_->query->findPath(startRef, endRef, &start.x, &end.x, &detour_->filter,
                                                     corridor.data(), &corridorSize, kMaxPathPolygons);
    if (dtStatusFailed(status) || corridorSize == 0) return {};

    NavPath path;
    path.partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || corridor[corridorSize - 1] != endRef;
    if (path.partial) {
        // The end is out of reach: aim for the closest point of the last polygon reached.
        const Vec3 wanted = end;
        detour_->query->closestPointOnPoly(corridor[corridorSize - 1], &wanted.x, &end.x, nullptr);
    }
    std::array<float, kMaxCorners * 3> points;
    std::array<dtPolyRef, kMaxCorners> refs;
    int count = 0;
    if (dtStatusFailed(detour_->query->findStraightPath(&start.x, &end.x, corridor.data(), corridorSize, points.data(),
                                                        nullptr, refs.data(), &count, kMaxCorners)))
        return {};
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        Vec3 corner(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
        // Polygon corners sit on the voxel grid; the detail mesh knows the ground's true height.
        float height = 0;
        if (refs[i] && dtStatusSucceed(detour_->query->getPolyHeight(refs[i], &corner.x, &height))) corner.y = height;
        path.corners.push_back(corner);
    }
    return path;
}

}  // namespace engine
