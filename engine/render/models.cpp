#include "engine/render/models.h"

#include <algorithm>
#include <cassert>
#include <limits>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

namespace engine {

namespace {

Vec3 floorOf(const ModelPlacement& placement, Pivot pivot) {
    // The lowest point of the box on y: with center y 1 and size y 2, Middle gives 0 and Feet
    // gives 1.
    return pivot == Pivot::Feet ? placement.center : placement.center - Vec3(0, placement.size.y * 0.5f, 0);
}

}  // namespace

glm::mat4 translation(const Vec3& offset) { return glm::translate(glm::mat4(1.0f), offset); }

glm::mat4 scaling(const Vec3& size) { return glm::scale(glm::mat4(1.0f), size); }

// Scaling comes first, so the offset is not multiplied by the size.
glm::mat4 partMatrix(const Vec3& centre, const Vec3& size) { return translation(centre) * scaling(size); }

glm::mat4 rotationDegrees(const Vec3& eulerDegrees) { return glm::mat4_cast(engine::eulerDegrees(eulerDegrees)); }

Vec3 transformPoint(const glm::mat4& m, const Vec3& p) { return Vec3(m * glm::vec4(p, 1.0f)); }

float reach(const glm::mat4& m, const Vec3& from, const Vec3& to) {
    return glm::length(transformPoint(m, to) - transformPoint(m, from));
}

glm::mat4 capsuleBetween(const Vec3& from, const Vec3& to, float radius) {
    const Vec3 axis = to - from;
    const float length = glm::length(axis);
    const Vec3 up(0, 1, 0);
    // The identity turn (w comes first) stays when the two points coincide, where dividing by the
    // length would give NaN; the result is then an upright capsule 2 radii tall.
    glm::quat turn(1, 0, 0, 0);
    if (length > 1e-6f) turn = glm::rotation(up, axis / length);
    // The ends' middles sit a radius in from the tips; with ends a fifth of
    // the height each, that is exact when the capsule is 5 radii long, and
    // near enough for the limbs a model joins this way.
    const float height = length + 2 * radius;
    return translation((from + to) * 0.5f) * glm::mat4_cast(turn) * scaling({2 * radius, height, 2 * radius});
}

glm::mat4 fillBox(const ModelPlacement& placement, Pivot pivot) {
    const Vec3 middle = floorOf(placement, pivot) + Vec3(0, placement.size.y * 0.5f, 0);
    return placement.objectToWorld * partMatrix(middle, placement.size);
}

float fitScale(const ModelPlacement& placement, const Vec3& extent, Fit fit) {
    // Each ratio is the scale at which the model just fills that side, so the smallest one fits
    // them all. Size (2, 3, 1) over extent (1, 2, 4) gives 2, 1.5 and 0.25: Box picks 0.25,
    // WidthAndHeight 1.5. No side of the extent may be zero.
    const Vec3 ratio = glm::abs(placement.size) / extent;
    return fit == Fit::Box ? std::min({ratio.x, ratio.y, ratio.z}) : std::min(ratio.x, ratio.y);
}

glm::mat4 fitOnFloor(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit) {
    const float scale = fitScale(placement, extent, fit);
    return placement.objectToWorld * translation(floorOf(placement, pivot)) * scaling(Vec3(scale));
}

glm::mat4 fittedBounds(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit) {
    return fitOnFloor(placement, extent, pivot, fit) * partMatrix({0, extent.y * 0.5f, 0}, extent);
}

glm::mat4 boundsAround(const std::vector<ModelPart>& parts) {
    // Without parts the loop would leave low and high at their extreme starting values, so the
    // unit box is returned instead.
    if (parts.empty()) return glm::mat4(1.0f);
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const ModelPart& part : parts)
        for (int corner = 0; corner < 8; ++corner) {
            // Each bit of the corner number picks a side on one axis: 5 is binary 101, giving
            // (0.5, -0.5, 0.5). All eight are needed because a turned part can reach furthest at
            // any of them.
            const Vec3 unit((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f);
            const Vec3 p = transformPoint(part.partToWorld, unit);
            low = glm::min(low, p);
            high = glm::max(high, p);
        }
    return partMatrix((low + high) * 0.5f, high - low);
}

ModelPose easeTowards(const ModelPose& from, const ModelPose& to, float amount) {
    // Clamping keeps a blend from overshooting its target; 0.25 of the way from 2 to 6 is 3.
    const float k = std::clamp(amount, 0.0f, 1.0f);
    ModelPose p;
    for (std::size_t i = 0; i < kModelPoseChannels; ++i)
        p.channels[i] = from.channels[i] + (to.channels[i] - from.channels[i]) * k;
    return p;
}

void BuiltModel::clear() {
    parts.clear();
    bounds = glm::mat4(1.0f);
    shadow.reset();
}

void BuiltModel::add(Primitive primitive, const glm::mat4& partToWorld, const Colour& colour, Lighting lighting) {
    parts.push_back({primitive, partToWorld, colour, lighting});
}

ModelPose ModelDefinition::poseFor(std::string_view clip, float normalizedTime) const {
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    // A clip's own pose wins, then the rest pose, then all channels at zero. Time past the end
    // holds at 1 here, so a looping clip must be wrapped by the caller.
    if (auto it = clipPoses.find(clip); it != clipPoses.end()) return it->second(t);
    return restPose ? restPose(t) : ModelPose{};
}

ModelRegistry::Entry& ModelRegistry::Entry::restPose(PoseFunction pose) {
    definition_->restPose = std::move(pose);
    return *this;
}

ModelRegistry::Entry& ModelRegistry::Entry::pose(std::string clip, PoseFunction pose) {
    // The insertion stays outside the assert so that it still happens when asserts are compiled
    // out; a repeated clip then keeps its first pose.
    const bool added = definition_->clipPoses.emplace(std::move(clip), std::move(pose)).second;
    assert(added && "a clip is given two poses");
    (void)added;
    return *this;
}

ModelRegistry::Entry ModelRegistry::add(std::string name, ModelBuilder build) {
    assert(build && "a model needs a builder");
    auto [it, added] = models_.try_emplace(std::move(name));
    assert(added && "a model is registered twice");
    (void)added;
    it->second.build = std::move(build);
    // The entry points into the map, whose nodes do not move when later models are added.
    return Entry(it->second);
}

void ModelRegistry::setRole(std::string_view name, MeshRole role) {
    auto it = models_.find(name);
    assert(it != models_.end() && "a role is given to a model nobody registered");
    if (it != models_.end()) it->second.role = role;
}

const ModelDefinition* ModelRegistry::find(std::string_view name) const {
    auto it = models_.find(name);
    return it == models_.end() ? nullptr : &it->second;
}

std::vector<std::string> ModelRegistry::names() const {
    std::vector<std::string> names;
    for (const auto& [name, definition] : models_) names.push_back(name);
    return names;
}

}  // namespace engine
