// The geometry of the unit primitives every mesh and model is built from
// (engine/render/models.h says what each is). Triangles are listed one
// after the other with outward normals; round surfaces are smooth, flat
// ones faceted, which gives the low-poly look.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math/math.h"
#include "engine/render/models.h"
#include "engine/render/view_detail.h"

namespace engine {

// Each distinct corner (position and normal) once, and three indices a triangle.
struct PrimitiveGeometry {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<std::uint32_t> indices;
};

// Every primitive's geometry at each level of detail, built once by the renderer that owns it.
class PrimitiveSet {
public:
    PrimitiveSet();
    const PrimitiveGeometry& get(Primitive primitive, Detail detail = Detail::Full) const {
        return shapes_[static_cast<std::size_t>(detail)][static_cast<std::size_t>(primitive)];
    }

private:
    std::array<std::array<PrimitiveGeometry, static_cast<std::size_t>(Primitive::Count)>, kDetailLevels> shapes_;
};

}  // namespace engine
