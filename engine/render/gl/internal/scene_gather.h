// Walks a world's shown meshes once a frame and turns them into what the
// scene pass draws: the opaque and the transparent batch (primitive shapes
// in their material colours and the procedural models the world's model
// registry builds), the ground and
// casters of the blob shadows, and where each model stands (for checks of
// a drawn frame).
#pragma once

#include "engine/internal_only.h"

#include <set>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/internal/blob_shadows.h"
#include "engine/render/gl/internal/primitives.h"
#include "engine/render/gl/internal/scene_vertex.h"
#include "engine/render/gl/internal/model_animations.h"
#include "engine/render/models.h"

namespace engine {

class Mesh;
class World;
class BatchWriter;

struct SceneFrame {
    SceneBatch opaque;
    SceneBatch transparent;
    BlobShadows shadows;
    std::vector<PlacedModel> models;
    int meshCount = 0;

    void clear();
};

class SceneGatherer {
public:
    explicit SceneGatherer(const PrimitiveSet& primitives) : primitives_(&primitives) {}

    void gather(World& world, SceneFrame& frame);

private:
    void addMesh(World& world, const Mesh& mesh, SceneFrame& frame, BatchWriter& out);
    void addShape(const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame, BatchWriter& out);
    static void addLoosePieceShadow(const Mesh& mesh, const glm::mat4& box, SceneFrame& frame);
    bool addModel(World& world, const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame,
                  BatchWriter& out);
    ModelInput modelInput(World& world, const Mesh& mesh, const ModelDefinition& model,
                          const ModelPlacement& placement);

    const PrimitiveSet* primitives_;
    ModelAnimations animations_;
    BuiltModel built_;  // reused from model to model
    std::set<std::string> warnedModels_;
};

}  // namespace engine
