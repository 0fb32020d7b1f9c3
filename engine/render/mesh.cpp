#include "engine/render/render.h"

#include "engine/content/component_registry.h"

namespace engine {

void Mesh::describe(ClassBuilder<Mesh>& d) {
    d.field("shape", &Mesh::shape)
        .field("model", &Mesh::model)
        .field("look", &Mesh::look)
        .field("colour", &Mesh::colour)
        .field("size", &Mesh::size)
        .field("center", &Mesh::center)
        .field("castsShadow", &Mesh::castsShadow)
        .field("role", &Mesh::role);
}

void registerRenderParts(ComponentRegistry& registry) {
    registry.add<Mesh>("Mesh");
}

}  // namespace engine
