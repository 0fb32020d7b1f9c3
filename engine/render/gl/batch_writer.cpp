#include "engine/render/gl/internal/batch_writer.h"

#include <utility>

namespace engine {

namespace {

constexpr float kRimMark = 3;  // the length of a rim-lit part's normals (see the scene shader)

// Appends the part's triangles to the batch's indices, their corners from
// `base` on. A mirroring matrix turns triangles inside out, so its
// triangles take two corners the other way round.
void addTriangles(IndexedBatch& batch, const PrimitiveGeometry& geometry, std::size_t base, bool mirrored) {
    const auto offset = static_cast<std::uint32_t>(base);
    const std::size_t first = batch.indices.size();
    for (std::uint32_t index : geometry.indices) batch.indices.push_back(index + offset);
    if (!mirrored) return;
    for (std::size_t i = first; i + 2 < batch.indices.size(); i += 3) std::swap(batch.indices[i + 1], batch.indices[i + 2]);
}

}  // namespace

void SceneBatches::clear() {
    opaque.clear();
    transparent.clear();
    faded.clear();
    outlines.clear();
}

IndexedBatch& BatchWriter::batchFor(const Colour& colour) const {
    if (style_.opacity < 0.999f) return batches_->faded;
    return colour.a < 0.999f ? batches_->transparent : batches_->opaque;
}

void BatchWriter::add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour, Lighting lighting,
                      std::optional<Detail> detail) {
    const PrimitiveGeometry& geometry = primitives_->get(primitive, detail ? *detail : detailFor(partToWorld));
    IndexedBatch& batch = batchFor(colour);
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(partToWorld)));
    Colour drawn = colour;
    drawn.a *= style_.opacity;
    const std::uint32_t packed = packColour(drawn);
    const bool lit = lighting == Lighting::Lit;
    const float normalLength = style_.outlined ? kRimMark : 1.0f;
    const bool mirrored = glm::determinant(glm::mat3(partToWorld)) < 0;
    const std::size_t first = batch.vertices.size();
    for (std::size_t i = 0; i < geometry.positions.size(); ++i) {
        const Vec3 position = Vec3(partToWorld * glm::vec4(geometry.positions[i], 1.0f));
        Vec3 normal(0.0f);
        if (lit) {
            normal = normalMatrix * geometry.normals[i];
            const float length = glm::length(normal);
            normal = length > 1e-8f ? normal * (normalLength / length) : Vec3(0, normalLength, 0);
        }
        batch.vertices.push_back({position, normal, packed});
    }
    addTriangles(batch, geometry, first, mirrored);
    if (lit && style_.outlined && &batch == &batches_->opaque) addOutline(geometry, partToWorld, packed);
}

// The hull moves every point of the part out from its middle by the same
// width along each of the part's axes (the shader scales it), so a corner
// shared by two faces moves the same way for both and the hull has no
// gaps, while a long thin part gets an outline as wide as a round one's.
void BatchWriter::addOutline(const PrimitiveGeometry& geometry, const glm::mat4& partToWorld, std::uint32_t colour) {
    const glm::mat3 axes(partToWorld);
    glm::mat3 unitAxes(1.0f);
    for (int i = 0; i < 3; ++i) {
        const float length = glm::length(axes[i]);
        unitAxes[i] = length > 1e-8f ? axes[i] / length : Vec3(0.0f);
    }
    IndexedBatch& batch = batches_->outlines;
    const std::size_t first = batch.vertices.size();
    for (const Vec3& p : geometry.positions)
        batch.vertices.push_back({Vec3(partToWorld * glm::vec4(p, 1.0f)), unitAxes * (2.0f * p), colour});
    addTriangles(batch, geometry, first, glm::determinant(axes) < 0);
}

}  // namespace engine
