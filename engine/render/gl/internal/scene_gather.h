// Walks a world's shown meshes once a frame and turns them into what the
// scene pass draws: the scene batches (primitive shapes in their material
// colours and the procedural models the world's model registry builds,
// with outlines for characters and props and see-through copies of what
// stands between the camera and its target), the ground and casters of the
// blob shadows, and where each model stands (for checks of a drawn frame).
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/internal/batch_writer.h"
#include "engine/render/gl/internal/blob_shadows.h"
#include "engine/render/gl/internal/camera_view.h"
#include "engine/render/gl/internal/primitives.h"
#include "engine/render/gl/internal/scene_vertex.h"
#include "engine/render/gl/internal/model_animations.h"
#include "engine/render/models.h"

namespace engine {

class Mesh;
struct FrameSource;

struct SceneFrame {
    SceneBatches batches;
    BlobShadows shadows;
    std::vector<PlacedModel> models;
    std::vector<SeenThrough> seeThrough;
    int meshCount = 0;

    void clear();
};

class SceneGatherer {
public:
    explicit SceneGatherer(const PrimitiveSet& primitives) : primitives_(&primitives) {}

    // `sight`: the camera's line to its target, when it has one. Meshes
    // wholly out of the view are counted, cast their shadows and keep their
    // fades, but add no triangles; round parts drawn small get fewer facets.
    void gather(const FrameSource& source, const std::optional<CameraSight>& sight, const CameraView& view, SceneFrame& frame);

private:
    void addMesh(const FrameSource& source, const Mesh& mesh, SceneFrame& frame, BatchWriter& out);
    void addShape(const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame, BatchWriter& out);
    static void addPieceShadow(const Mesh& mesh, const glm::mat4& box, SceneFrame& frame);
    bool addModel(const FrameSource& source, const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame,
                  BatchWriter& out);
    ModelInput modelInput(const FrameSource& source, const Mesh& mesh, const ModelDefinition& model,
                          const ModelPlacement& placement);
    // How opaque a mesh with these bounds is drawn this frame (noted in the
    // frame when it is seen through).
    // `piece`: the mesh is a piece (MeshRole), which fades with its fellow pieces.
    float opacityOf(const SceneObject& object, bool piece, const glm::mat4& bounds, SceneFrame& frame);
    float easedOpacity(const SceneObject& object, bool piece, const glm::mat4& bounds);
    bool hidesTarget(const SceneObject& object, bool piece, const glm::mat4& bounds);
    void forgetSettledFades();

    struct Fade {
        float opacity = 1;
        std::uint64_t frame = 0;  // when it was last eased
    };

    const PrimitiveSet* primitives_;
    ModelAnimations animations_;
    BuiltModel built_;  // reused from model to model
    std::set<std::string> warnedModels_;
    std::optional<CameraSight> sight_;  // this frame's
    glm::mat4 viewProjection_{1.0f};  // this frame's
    float frameSeconds_ = 0;
    std::uint64_t frameNumber_ = 0;
    std::unordered_map<std::uint64_t, Fade> fades_;  // objects seen through now or lately, by handle
    // Parents of pieces that crossed the line of sight last frame, and this frame.
    std::unordered_set<std::uint64_t> hidingGroups_;
    std::unordered_set<std::uint64_t> nextHidingGroups_;
};

}  // namespace engine
