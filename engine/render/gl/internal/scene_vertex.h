// The vertex of the 3D batches: world-space position and normal and a
// packed material colour. Everything the scene draws is transformed on the
// CPU into a few big batches, so a stage costs a handful of draw calls;
// the shapes' batches are indexed, particles' and the sky's plain lists.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct SceneVertex {
    Vec3 position;
    Vec3 normal;
    std::uint32_t colour;  // RGBA8, red in the lowest byte (as GL reads bytes)
};

using SceneBatch = std::vector<SceneVertex>;

// Triangles as their corners and three indices a triangle: a corner that
// round triangles share is transformed and shaded once.
struct IndexedBatch {
    std::vector<SceneVertex> vertices;
    std::vector<std::uint32_t> indices;

    void clear() {
        vertices.clear();
        indices.clear();
    }
};

inline std::uint32_t packColour(const Colour& c) {
    auto byte = [](float v) {
        const float clamped = v < 0 ? 0 : (v > 1 ? 1 : v);
        return static_cast<std::uint32_t>(clamped * 255.0f + 0.5f);
    };
    return byte(c.r) | (byte(c.g) << 8) | (byte(c.b) << 16) | (byte(c.a) << 24);
}

}  // namespace engine
