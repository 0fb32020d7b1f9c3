#include <glm/mat4x4.hpp>

#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

namespace {

Primitive primitiveFor(MeshShape shape) {
    switch (shape) {
    case MeshShape::Sphere: return Primitive::Sphere;
    case MeshShape::Cylinder: return Primitive::Cylinder;
    case MeshShape::Capsule: return Primitive::Capsule;
    case MeshShape::Cone: return Primitive::Cone;
    case MeshShape::Plane: return Primitive::Plane;
    case MeshShape::Box: break;
    }
    return Primitive::Box;
}

void addMesh(World& world, const Mesh& mesh, const glm::mat4& toRoot, BuiltModel& out) {
    const ModelPlacement placement{toRoot, mesh.center, mesh.size};
    if (const ModelDefinition* model = mesh.model.empty() ? nullptr : sceneLooks(world).models().find(mesh.model)) {
        BuiltModel built;
        ModelInput input{placement, mesh.colour, mesh.look, 0, {}};
        if (model->isPosed()) input.pose = model->poseFor("", 0);
        model->build(input, built);
        for (const ModelPart& part : built.parts) out.parts.push_back(part);
        return;
    }
    out.add(primitiveFor(mesh.shape), fillBox(placement), mesh.colour);
}

// Placed trees are at most kMaxObjectDepth deep, which bounds the recursion.
void addTree(World& world, const SceneObject& object, const glm::mat4& worldToRoot, BuiltModel& out) {
    const glm::mat4 toRoot = worldToRoot * object.transform().localToWorld();
    for (const Mesh* mesh : object.getComponents<Mesh>()) addMesh(world, *mesh, toRoot, out);
    for (const SceneObject* child : object.children()) addTree(world, *child, worldToRoot, out);
}

}  // namespace

void addMeshParts(World& world, const SceneObject& root, BuiltModel& out) {
    addTree(world, root, glm::inverse(root.transform().localToWorld()), out);
    if (!out.parts.empty()) out.bounds = boundsAround(out.parts);
}

}  // namespace engine
