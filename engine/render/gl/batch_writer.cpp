#include "engine/render/gl/internal/batch_writer.h"

#include <utility>

namespace engine {

void BatchWriter::add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour, Lighting lighting) {
    const PrimitiveGeometry& geometry = primitives_->get(primitive);
    SceneBatch& batch = colour.a < 0.999f ? *transparent_ : *opaque_;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(partToWorld)));
    const std::uint32_t packed = packColour(colour);
    const bool lit = lighting == Lighting::Lit;
    // A mirroring matrix turns triangles inside out: swap two corners back.
    const bool mirrored = glm::determinant(glm::mat3(partToWorld)) < 0;
    const std::size_t first = batch.size();
    for (std::size_t i = 0; i < geometry.positions.size(); ++i) {
        const Vec3 position = Vec3(partToWorld * glm::vec4(geometry.positions[i], 1.0f));
        Vec3 normal(0.0f);
        if (lit) {
            normal = normalMatrix * geometry.normals[i];
            const float length = glm::length(normal);
            normal = length > 1e-8f ? normal / length : Vec3(0, 1, 0);
        }
        batch.push_back({position, normal, packed});
    }
    if (mirrored)
        for (std::size_t i = first; i + 2 < batch.size(); i += 3) std::swap(batch[i + 1], batch[i + 2]);
}

}  // namespace engine
