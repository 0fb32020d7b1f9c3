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
    // The box the shape fills, in the object's own units and space. Models
    // keep their proportions inside it (a "wolf" fits its width and height,
    // its length follows; a "tower" stretches to fill it); standing models
    // ("wolf", "fire", "tower") have their feet at `center`, a "coin" floats
    // centred on it.
    Vec3 size{1, 1, 1};
    Vec3 center{0, 0, 0};
    bool castsShadow = true;
};

void registerRenderParts(ComponentRegistry& registry);

}  // namespace engine
