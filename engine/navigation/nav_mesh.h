// A navigation mesh: built once with Recast from world-space triangles, then
// asked for paths with Detour. Recast and Detour types stay inside.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/nav_geometry.h"
#include "engine/navigation/nav_mesh_settings.h"

namespace engine {

// The corners of a path, start and end included, on the mesh surface.
// A partial path ends at the reachable point closest to where it was asked to go.
struct NavPath {
    std::vector<Vec3> corners;
    bool partial = false;

    bool found() const { return !corners.empty(); }
};

class NavMesh {
public:
    // Null with `error` set when there is nothing to build from, nothing
    // walkable, or Recast or Detour fail.
    static std::unique_ptr<NavMesh> build(const NavGeometry& geometry, const NavMeshSettings& settings,
                                          std::string& error);
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // Both ends are first moved to the nearest point of the mesh within a few
    // units; no path when either has none.
    NavPath findPath(const Vec3& from, const Vec3& to) const;
    std::optional<Vec3> nearestPoint(const Vec3& point) const;
    int polygonCount() const { return polygons_; }

private:
    struct Detour;
    NavMesh(std::unique_ptr<Detour> detour, int polygons);

    std::unique_ptr<Detour> detour_;
    int polygons_ = 0;
};

}  // namespace engine
