// Appends primitives to a scene batch: each is transformed on the CPU by
// its part matrix (unit box to world) and given its colour. A part drawn
// unlit (fire, glowing things) carries a zero normal, which the shader
// reads as "emissive".
#pragma once

#include "engine/internal_only.h"

#include <glm/mat4x4.hpp>

#include "engine/render/gl/internal/primitives.h"
#include "engine/render/models.h"
#include "engine/render/gl/internal/scene_vertex.h"

namespace engine {

class BatchWriter {
public:
    BatchWriter(const PrimitiveSet& primitives, SceneBatch& opaque, SceneBatch& transparent)
        : primitives_(&primitives), opaque_(&opaque), transparent_(&transparent) {}

    // A colour whose alpha is below 1 goes to the transparent batch.
    void add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour,
             Lighting lighting = Lighting::Lit);
    void add(const ModelPart& part) { add(part.primitive, part.partToWorld, part.colour, part.lighting); }

private:
    const PrimitiveSet* primitives_;
    SceneBatch* opaque_;
    SceneBatch* transparent_;
};

}  // namespace engine
