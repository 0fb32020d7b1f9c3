// Appends primitives to a scene batch: each is transformed on the CPU by
// its part matrix (unit box to world) and given its colour. A part drawn
// unlit (fire, glowing things) carries a zero normal, which the shader
// reads as "emissive".
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/render/gl/primitives.h"
#include "engine/render/gl/scene_vertex.h"

namespace engine {

enum class Lighting { Lit, Emissive };

class BatchWriter {
public:
    BatchWriter(const PrimitiveSet& primitives, SceneBatch& opaque, SceneBatch& transparent)
        : primitives_(&primitives), opaque_(&opaque), transparent_(&transparent) {}

    // A colour whose alpha is below 1 goes to the transparent batch.
    void add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour,
             Lighting lighting = Lighting::Lit);

private:
    const PrimitiveSet* primitives_;
    SceneBatch* opaque_;
    SceneBatch* transparent_;
};

// Matrix helpers for building models out of parts.
glm::mat4 partMatrix(const Vec3& centre, const Vec3& size);
glm::mat4 translation(const Vec3& offset);
glm::mat4 scaling(const Vec3& size);
glm::mat4 rotationDegrees(const Vec3& eulerDegrees);

}  // namespace engine
