// The unit primitives every mesh and model is built from, each filling the
// box from -0.5 to 0.5 on every axis (cylinders, cones and hemispheres stand
// along y; the plane lies at y = 0 facing up). Triangles are listed one
// after the other with outward normals; round surfaces are smooth, flat
// ones faceted, which gives the low-poly look.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "engine/math/math.h"

namespace engine {

enum class Primitive {
    Box,
    Sphere,
    Cylinder,      // with both caps
    Tube,          // a cylinder's side only (a capsule's middle)
    Hemisphere,    // the upper half of a sphere, flat side at y = -0.5, radius 0.5, height 1
    Cone,          // base at y = -0.5, apex at y = 0.5
    Pyramid,       // a four-sided cone, faceted (ears, flames)
    Plane,
    Disc,          // a flat circle at y = 0 facing up
    Count
};

struct PrimitiveGeometry {
    std::vector<Vec3> positions;  // three per triangle
    std::vector<Vec3> normals;
};

// Every primitive's geometry, built once by the renderer that owns it.
class PrimitiveSet {
public:
    PrimitiveSet();
    const PrimitiveGeometry& get(Primitive primitive) const {
        return shapes_[static_cast<std::size_t>(primitive)];
    }

private:
    std::array<PrimitiveGeometry, static_cast<std::size_t>(Primitive::Count)> shapes_;
};

}  // namespace engine
