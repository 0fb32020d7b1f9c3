// What an object looks like: a primitive shape with a material colour, or a
// named procedural model ("wolf", "coin", "fire", ...) that the renderer
// builds itself. Headless runs keep it as data.
#pragma once

#include <string>
#include <string_view>

#include "engine/content/field_value.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class ComponentRegistry;

enum class MeshShape { Box, Sphere, Cylinder, Capsule, Cone, Plane };

std::string_view meshShapeName(MeshShape shape);

// Content writes the shape as its name; a misspelt one stops loading.
template <>
struct FieldTraits<MeshShape> {
    static constexpr FieldKind kind = FieldKind::Text;
    static void assign(MeshShape& member, const FieldValue& value, const ReferenceResolver&);
    static std::string problem(const FieldValue& value);
};

class Mesh : public Component {
public:
    MeshShape shape = MeshShape::Box;  // ignored when `model` is set
    // A procedural model by name, "" for the primitive shape.
    std::string model;
    // The model's look: which of a model's colour schemes (wolves 0 to 8), 0 otherwise.
    std::int32_t look = 0;
    Colour colour{0.8f, 0.8f, 0.8f, 1.0f};
    Vec3 size{1, 1, 1};      // of the shape in the object's own units
    Vec3 center{0, 0, 0};    // in the object's own space
    bool castsShadow = true;
};

void registerRenderParts(ComponentRegistry& registry);

}  // namespace engine
