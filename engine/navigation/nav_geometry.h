// World-space solids a navigation mesh is built from. Upright solids (boxes
// turned only about the vertical, and the boxes standing in for spheres and
// capsules) are kept as an outline on the ground extruded between two
// heights: they fill their columns of the voxel grid solid, which is exact
// and cheap. Tilted boxes are kept as closed triangle boxes.
#pragma once

#include <array>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// A convex outline on the ground plane (x, z), solid from `low` to `high`;
// its top is ground that can be walked on.
struct NavPrism {
    std::vector<Vec2> outline;
    float low = 0, high = 0;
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

private:
    void addTriangleBox(const std::array<Vec3, 8>& corners);
};

}  // namespace engine
