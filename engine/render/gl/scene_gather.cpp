#include "engine/render/gl/internal/scene_gather.h"

#include <algorithm>

#include "engine/render/frame_source.h"
#include "engine/render/gl/internal/batch_writer.h"
#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "engine/render/see_through.h"
#include "engine/render/view_detail.h"

namespace engine {

namespace {

// A piece's blob shows only while it rests on the ground (within this
// height of it), so a stack reads as one.
constexpr float kPieceRestHeight = 0.25f;
// The line of sight stops this short of the target, so the ground it stands
// on and what it touches stay solid.
constexpr float kSightClearance = 0.35f;

bool isUnder(const SceneObject& object, const SceneObject& ancestor) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}

// The target itself is never in its own way, nor what carries it or what it carries.
bool isFamily(const SceneObject& object, const SceneObject& target) {
    return isUnder(object, target) || isUnder(target, object);
}

std::uint64_t keyOf(const SceneObject& object) {
    const ObjectHandle handle = object.handle();
    return (std::uint64_t{handle.index} << 32) | handle.generation;
}

CameraSight shortened(const CameraSight& sight) {
    const Vec3 along = sight.to - sight.from;
    const float length = glm::length(along);
    if (length <= kSightClearance) return {sight.from, sight.from, sight.target};
    return {sight.from, sight.to - along * (kSightClearance / length), sight.target};
}

void addCapsule(BatchWriter& out, const ModelPlacement& placement, const Colour& colour) {
    const Vec3 s = glm::abs(placement.size);
    const float r = 0.5f * std::min(s.x, s.z);
    const glm::mat4 box = placement.objectToWorld * translation(placement.center);
    if (s.y <= 2 * r) {
        out.add(Primitive::Sphere, box * scaling(s), colour);
        return;
    }
    // One detail for the three pieces, so their rims meet.
    const Detail detail = out.detailFor(box * scaling(s));
    const float capCentre = s.y * 0.5f - r * 0.5f;
    out.add(Primitive::Tube, box * scaling({s.x, s.y - 2 * r, s.z}), colour, Lighting::Lit, detail);
    out.add(Primitive::Hemisphere, box * partMatrix({0, capCentre, 0}, {s.x, r, s.z}), colour, Lighting::Lit, detail);
    out.add(Primitive::Hemisphere, box * translation({0, -capCentre, 0}) * rotationDegrees({180, 0, 0}) *
                                       scaling({s.x, r, s.z}), colour, Lighting::Lit, detail);
}

Primitive primitiveOf(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box: return Primitive::Box;
        case MeshShape::Sphere: return Primitive::Sphere;
        case MeshShape::Cylinder: return Primitive::Cylinder;
        case MeshShape::Cone: return Primitive::Cone;
        case MeshShape::Plane: return Primitive::Plane;
        case MeshShape::Capsule: break;
    }
    return Primitive::Sphere;
}

}  // namespace

void SceneFrame::clear() {
    batches.clear();
    shadows.clear();
    models.clear();
    seeThrough.clear();
    meshCount = 0;
}

void SceneGatherer::gather(const FrameSource& source, const std::optional<CameraSight>& sight, const CameraView& view,
                           SceneFrame& frame) {
    frame.clear();
    viewProjection_ = view.viewProjection;
    sight_ = sight ? std::optional<CameraSight>(shortened(*sight)) : std::nullopt;
    frameSeconds_ = source.frameSeconds;
    ++frameNumber_;
    hidingGroups_.swap(nextHidingGroups_);
    nextHidingGroups_.clear();
    BatchWriter out(*primitives_, frame.batches, DetailView{view.position, pixelsPerUnit(view)});
    for (SceneObject* object : source.objects) {
        if (!object->isShown() || object->isDestroyed()) continue;
        for (const Mesh* mesh : object->getComponents<Mesh>())
            if (mesh->isEnabled()) addMesh(source, *mesh, frame, out);
    }
    animations_.endFrame();
    forgetSettledFades();
}

float SceneGatherer::opacityOf(const SceneObject& object, bool piece, const glm::mat4& bounds, SceneFrame& frame) {
    const float opacity = easedOpacity(object, piece, bounds);
    if (opacity < 1.0f) frame.seeThrough.push_back({object.name(), bounds, opacity});
    return opacity;
}

// Whether an object stands in the way this frame: its box crosses the line
// of sight, or it is a piece whose fellow pieces (under the same parent)
// crossed it last frame, so a tower fades as one.
bool SceneGatherer::hidesTarget(const SceneObject& object, bool piece, const glm::mat4& bounds) {
    if (!sight_ || isFamily(object, *sight_->target)) return false;
    const SceneObject* group = piece ? object.parent() : nullptr;
    if (segmentCrossesBox(bounds, sight_->from, sight_->to)) {
        if (group) nextHidingGroups_.insert(keyOf(*group));
        return true;
    }
    return group && hidingGroups_.contains(keyOf(*group));
}

float SceneGatherer::easedOpacity(const SceneObject& object, bool piece, const glm::mat4& bounds) {
    const bool hides = hidesTarget(object, piece, bounds);
    const std::uint64_t key = keyOf(object);
    auto it = fades_.find(key);
    if (it == fades_.end()) {
        // What a see-through object carries (a roof on a block) goes with it.
        if (!hides && object.parent()) {
            auto parent = fades_.find(keyOf(*object.parent()));
            return parent != fades_.end() && parent->second.frame == frameNumber_ ? parent->second.opacity : 1.0f;
        }
        if (!hides) return 1;
        it = fades_.emplace(key, Fade{}).first;
    }
    Fade& fade = it->second;
    if (fade.frame != frameNumber_) {  // an object with two meshes fades once a frame
        fade.opacity = easeOpacity(fade.opacity, hides, frameSeconds_);
        fade.frame = frameNumber_;
    }
    return fade.opacity;
}

// Objects back to opaque, or gone from the screen, need no fade any more.
void SceneGatherer::forgetSettledFades() {
    std::erase_if(fades_, [&](const auto& entry) {
        return entry.second.frame != frameNumber_ || entry.second.opacity >= 1.0f;
    });
}

void SceneGatherer::addMesh(const FrameSource& source, const Mesh& mesh, SceneFrame& frame, BatchWriter& out) {
    ++frame.meshCount;
    const ModelPlacement placement{mesh.object().transform().localToWorld(), mesh.center, mesh.size};
    if (!mesh.model.empty() && addModel(source, mesh, placement, frame, out)) return;
    addShape(mesh, placement, frame, out);
}

void SceneGatherer::addShape(const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame, BatchWriter& out) {
    const glm::mat4 box = fillBox(placement);
    const bool piece = mesh.role == MeshRole::Piece;
    if (mesh.shape == MeshShape::Capsule) {
        out.setStyle({false, opacityOf(mesh.object(), piece, box, frame)});
        if (boxMayShow(viewProjection_, box)) addCapsule(out, placement, mesh.colour);
        return;
    }
    out.setStyle({mesh.role != MeshRole::Scenery, opacityOf(mesh.object(), piece, box, frame)});
    if (boxMayShow(viewProjection_, box)) out.add(primitiveOf(mesh.shape), box, mesh.colour);
    if (piece) {
        addPieceShadow(mesh, box, frame);
        return;
    }
    // Solid flat-topped things are what shadows fall on.
    const bool ground = mesh.shape == MeshShape::Box || mesh.shape == MeshShape::Plane || mesh.shape == MeshShape::Cylinder;
    if (!ground || mesh.colour.a < 0.999f) return;
    const glm::mat4 slab = mesh.shape == MeshShape::Plane ? box * scaling({1, 1e-3f, 1}) : box;
    if (std::abs(glm::determinant(slab)) < 1e-12f) return;
    frame.shadows.addGround({glm::inverse(slab), slab, &mesh.object()});
}

void SceneGatherer::addPieceShadow(const Mesh& mesh, const glm::mat4& box, SceneFrame& frame) {
    if (!mesh.castsShadow) return;
    const Vec3 foot = transformPoint(box, {0, -0.5f, 0});
    const float radius = std::max(reach(box, {0, -0.5f, 0}, {0.5f, -0.5f, 0}), reach(box, {0, -0.5f, 0}, {0, -0.5f, 0.5f}));
    frame.shadows.addCaster({foot, 1.1f * radius, &mesh.object(), kPieceRestHeight});
}

ModelInput SceneGatherer::modelInput(const FrameSource& source, const Mesh& mesh, const ModelDefinition& model,
                                     const ModelPlacement& placement) {
    ModelInput input{placement, mesh.colour, mesh.look, source.seconds, {}};
    if (model.isPosed()) input.pose = animations_.poseFor(mesh.object(), model, source.frameSeconds);
    return input;
}

bool SceneGatherer::addModel(const FrameSource& source, const Mesh& mesh, const ModelPlacement& placement, SceneFrame& frame,
                             BatchWriter& out) {
    const SceneObject& object = mesh.object();
    const ModelDefinition* model = source.looks.models().find(mesh.model);
    if (!model) {
        if (warnedModels_.insert(mesh.model).second)
            source.log.write("Mesh: no model \"" + mesh.model + "\" (on \"" + object.name() + "\"), drawn as its shape");
        return false;
    }
    built_.clear();
    model->build(modelInput(source, mesh, *model, placement), built_);
    out.setStyle({model->role != MeshRole::Scenery, opacityOf(object, model->role == MeshRole::Piece, built_.bounds, frame)});
    if (boxMayShow(viewProjection_, built_.bounds))
        for (const ModelPart& part : built_.parts) out.add(part);
    if (mesh.castsShadow && built_.shadow)
        frame.shadows.addCaster({built_.shadow->foot, built_.shadow->radius, &object});
    frame.models.push_back({object.name(), mesh.model, built_.bounds});
    return true;
}

}  // namespace engine
