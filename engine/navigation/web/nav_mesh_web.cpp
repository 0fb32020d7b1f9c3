// The web build's navigation mesh: Recast and Detour compiled to
// WebAssembly (the npm package @recast-navigation/wasm), reached through the
// JavaScript bridge in nav_bridge.js, where each mesh lives under a number.
// The build uses the desktop's voxel grid and limits (navBuildConfig). An
// upright solid becomes one small sloped triangle inside each voxel column
// it covers, spanning exactly the column's rows, so that the WebAssembly
// Recast fills the same columns the desktop's rcAddSpan fills.
#include "engine/navigation/nav_mesh.h"

#include <array>
#include <vector>

#include "engine/navigation/internal/nav_build_config.h"
#include "engine/navigation/internal/nav_prism_cells.h"

extern "C" {
// Each returns 0 (no mesh, no point, no path) on failure; the build writes why into `error`.
int pawdo_nav_build(const float* vertices, int vertexCount, const int* triangles, int triangleCount,
                    const float* columns, int columnCount, const float* config, char* error, int errorSize);
int pawdo_nav_nearest(int mesh, const float* point, float* onMesh);
int pawdo_nav_find_path(int mesh, const float* from, const float* to, float* corners, int maxCorners, int* partial);
int pawdo_nav_polygons(int mesh);
void pawdo_nav_free(int mesh);
}

namespace engine {

namespace {

constexpr int kMaxCorners = 256;

// The bridge's order of the build numbers (nav_bridge.js reads them so).
std::vector<float> packedConfig(const NavBuildConfig& c, const NavMeshSettings& s) {
    return {c.min.x, c.min.y, c.min.z, c.max.x, c.max.y, c.max.z, c.cellSize, c.cellHeight,
            c.walkableSlopeAngle, float(c.walkableHeight), float(c.walkableClimb), float(c.walkableRadius),
            float(c.maxEdgeLength), c.maxSimplificationError, float(c.minRegionArea), float(c.mergeRegionArea),
            float(c.maxVerticesPerPolygon), c.detailSampleDistance, c.detailSampleMaxError, float(c.width),
            float(c.height), s.agentHeight, s.agentRadius, s.maxClimb};
}

// Three corners per column, nine numbers, inside the column's cell and
// within its rows by a quarter row, so Recast's rounding keeps exactly them.
std::vector<float> columnTriangles(const std::vector<NavPrism>& prisms, const NavBuildConfig& c) {
    const NavGrid grid{c.min, c.cellSize, c.cellHeight, c.width, c.height};
    std::vector<float> out;
    const auto fill = [&](int x, int z, int bottom, int top) {
        const float x0 = grid.origin.x + static_cast<float>(x) * grid.cellSize;
        const float z0 = grid.origin.z + static_cast<float>(z) * grid.cellSize;
        const float low = grid.origin.y + (static_cast<float>(bottom) + 0.25f) * grid.cellHeight;
        const float high = grid.origin.y + (static_cast<float>(top) - 0.25f) * grid.cellHeight;
        const float cs = grid.cellSize;
        out.insert(out.end(), {x0 + 0.2f * cs, low, z0 + 0.2f * cs, x0 + 0.8f * cs, low, z0 + 0.2f * cs,
                               x0 + 0.5f * cs, high, z0 + 0.8f * cs});
        return true;
    };
    for (const NavPrism& prism : prisms) forEachPrismColumn(prism, grid, fill);
    return out;
}

}  // namespace

struct NavMesh::Detour {
    int mesh = 0;  // the bridge's number for it
    ~Detour() {
        if (mesh) pawdo_nav_free(mesh);
    }
};

NavMesh::NavMesh(std::unique_ptr<Detour> detour, int polygons) : detour_(std::move(detour)), polygons_(polygons) {}

NavMesh::~NavMesh() = default;

std::unique_ptr<NavMesh> NavMesh::build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                        std::string& error) {
    if (geometry.empty()) {
        error = "the scene has no solid static colliders";
        return nullptr;
    }
    if (const char* problem = badNavSetting(settings)) {
        error = problem;
        return nullptr;
    }
    const NavBuildConfig config = navBuildConfig(geometry, settings);
    const std::vector<float> columns = columnTriangles(geometry.prisms, config);
    const std::vector<float> packed = packedConfig(config, settings);
    std::array<char, 256> why{};
    auto detour = std::make_unique<Detour>();
    detour->mesh = pawdo_nav_build(geometry.vertices.data(), geometry.vertexCount(), geometry.triangles.data(),
                                   geometry.triangleCount(), columns.data(), static_cast<int>(columns.size() / 9),
                                   packed.data(), why.data(), static_cast<int>(why.size()));
    if (!detour->mesh) {
        error = why.data();
        return nullptr;
    }
    const int polygons = pawdo_nav_polygons(detour->mesh);
    return std::unique_ptr<NavMesh>(new NavMesh(std::move(detour), polygons));
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point) const {
    Vec3 onMesh;
    if (!pawdo_nav_nearest(detour_->mesh, &point.x, &onMesh.x)) return std::nullopt;
    return onMesh;
}

NavPath NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    std::array<float, kMaxCorners * 3> points;
    int partial = 0;
    const int count = pawdo_nav_find_path(detour_->mesh, &from.x, &to.x, points.data(), kMaxCorners, &partial);
    NavPath path;
    path.partial = partial != 0;
    path.corners.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) path.corners.emplace_back(points[i * 3], points[i * 3 + 1], points[i * 3 + 2]);
    if (path.corners.empty()) path.partial = false;
    return path;
}

}  // namespace engine
