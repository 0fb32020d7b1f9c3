// A navigation mesh: built once with Recast from world-space solids, then
// asked for paths with Detour. Recast and Detour types stay inside.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/navigation/navigation.h"

namespace engine {

class Collider;
class SceneObject;
class World;

// World-space solids a navigation mesh is built from. Upright solids (boxes
// turned only about the vertical, and the boxes standing in for spheres and
// capsules) are kept as an outline on the ground extruded between two
// heights: they fill their columns of the voxel grid solid, which is exact
// and cheap. Tilted boxes are kept as closed triangle boxes.
//
// A convex outline on the ground plane (x, z), solid from `low` to `high`;
// its top is ground that can be walked on.
struct NavPrism {
    std::vector<Vec2> outline;
    float low = 0, high = 0;

    bool operator==(const NavPrism&) const = default;
};

struct NavGeometry {
    std::vector<NavPrism> prisms;
    std::vector<float> vertices;  // x, y, z per vertex
    std::vector<int> triangles;   // three vertex indices per triangle

    bool empty() const { return prisms.empty() && triangles.empty(); }
    int vertexCount() const { return static_cast<int>(vertices.size() / 3); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // The box around everything; both zero when empty.
    void bounds(Vec3& min, Vec3& max) const;

    // A box given by its eight corners in world space, indexed by bits
    // (bit 0: +x, bit 1: +y, bit 2: +z of the box's own axes).
    void addBox(const std::array<Vec3, 8>& corners);
    void addAxisAlignedBox(const Vec3& min, const Vec3& max);

    bool operator==(const NavGeometry&) const = default;

private:
    void addTriangleBox(const std::array<Vec3, 8>& corners);
};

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

// Which colliders of a scene are navigation scenery (solid, static, shown)
// and the solids they give the navigation mesh.
//
// An enabled collider the physics counts as scenery (solid, no rigid body,
// no character mover), on an object that is not a navigation agent nor
// carried by one.
bool isNavScenery(const Collider& collider);

// Boxes as they are; spheres and capsules by the box around them, which
// keeps agents clear of them at the cost of a little room at their sides.
void addCollider(NavGeometry& geometry, const Collider& collider);

// The scenery of every shown object, or, when `roots` is not empty, of the
// shown objects at or under one of them.
NavGeometry gatherScenery(const World& world, const std::vector<const SceneObject*>& roots);

}  // namespace engine
