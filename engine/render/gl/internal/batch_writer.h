// Appends primitives to the scene batches: each is transformed on the CPU
// by its part matrix (unit box to world) and given its colour. A part drawn
// unlit (fire, glowing things) carries a zero normal, which the shader
// reads as "emissive"; a character's or prop's lit part carries a normal
// three long (rim-lit) and is copied into the outline batch. A part of a
// mesh seen through (between the camera and its target) goes to the faded
// batch with its alpha lowered. Round primitives get the detail their
// size on screen calls for (view_detail.h).
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/internal/primitives.h"
#include "engine/render/models.h"
#include "engine/render/view_detail.h"
#include "engine/render/gl/internal/scene_vertex.h"

namespace engine {

struct SceneBatches {
    IndexedBatch opaque;
    IndexedBatch transparent;
    IndexedBatch faded;     // see-through occluders, drawn over a depth pass of their own
    IndexedBatch outlines;  // hulls: the normal slot holds the outward direction

    void clear();
    // Corners: what the CPU transforms and the GPU shades.
    std::size_t size() const {
        return opaque.vertices.size() + transparent.vertices.size() + faded.vertices.size() + outlines.vertices.size();
    }
};

// How the parts of the mesh being written are drawn.
struct PartStyle {
    bool outlined = false;  // a character or prop: rim light and outline
    float opacity = 1;      // below 1: seen through
};

class BatchWriter {
public:
    BatchWriter(const PrimitiveSet& primitives, SceneBatches& batches, DetailView view = {})
        : primitives_(&primitives), batches_(&batches), view_(view) {}

    void setStyle(const PartStyle& style) { style_ = style; }
    // A colour whose alpha is below 1 goes to the transparent batch. The
    // detail is the one the part's own size calls for, unless given.
    void add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour,
             Lighting lighting = Lighting::Lit, std::optional<Detail> detail = std::nullopt);
    void add(const ModelPart& part) { add(part.primitive, part.partToWorld, part.colour, part.lighting); }
    Detail detailFor(const glm::mat4& box) const { return engine::detailFor(view_, box); }

private:
    IndexedBatch& batchFor(const Colour& colour) const;
    void addOutline(const PrimitiveGeometry& geometry, const glm::mat4& partToWorld, std::uint32_t colour);

    const PrimitiveSet* primitives_;
    SceneBatches* batches_;
    DetailView view_;
    PartStyle style_;
};

}  // namespace engine
