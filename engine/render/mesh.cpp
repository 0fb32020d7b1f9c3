/*
 * Registers the mesh component's fields and converts its shape between enum and text. One table of
 * names serves reading, checking and naming alike.
 */
#include "engine/render/render.h"

#include <array>
#include <optional>
#include <utility>

#include "engine/content/component_registry.h"

namespace engine {

namespace {

// A new shape needs a row here and a larger count; the list in the error message below is written
// out separately.
constexpr std::array<std::pair<std::string_view, MeshShape>, 6> kShapes{{
    {"box", MeshShape::Box}, {"sphere", MeshShape::Sphere}, {"cylinder", MeshShape::Cylinder},
    {"capsule", MeshShape::Capsule}, {"cone", MeshShape::Cone}, {"plane", MeshShape::Plane}}};

std::optional<MeshShape> shapeNamed(std::string_view name) {
    for (const auto& [shapeName, shape] : kShapes)
        if (shapeName == name) return shape;
    return std::nullopt;
}

}  // namespace

// A value not in the table is named as a box.
std::string_view meshShapeName(MeshShape shape) {
    for (const auto& [shapeName, candidate] : kShapes)
        if (candidate == shape) return shapeName;
    return "box";
}

// An unknown name becomes a box instead of failing; problem() is what reports it. The value must
// hold a string, or std::get throws.
void FieldTraits<MeshShape>::assign(MeshShape& member, const FieldValue& value, const ReferenceResolver&) {
    member = shapeNamed(std::get<std::string>(value)).value_or(MeshShape::Box);
}

// An empty result means the name is known.
std::string FieldTraits<MeshShape>::problem(const FieldValue& value) {
    const std::string& name = std::get<std::string>(value);
    if (shapeNamed(name)) return {};
    return "unknown shape \"" + name + "\" (one of box, sphere, cylinder, capsule, cone, plane)";
}

void registerRenderParts(ComponentRegistry& registry) {
    registry.add<Mesh>("Mesh")
        .field("shape", &Mesh::shape)
        .field("model", &Mesh::model)
        .field("look", &Mesh::look)
        .field("colour", &Mesh::colour)
        .field("size", &Mesh::size)
        .field("center", &Mesh::center)
        .field("castsShadow", &Mesh::castsShadow);
}

}  // namespace engine
