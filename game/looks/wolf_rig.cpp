#include "game/looks/wolf_rig.h"

#include <cmath>

namespace game {

namespace {

using engine::Vec3;
using engine::translation;

// The back legs stand bent at rest: the thigh forward, the hock back.
constexpr float kHindRestSwing = 16.0f;
constexpr float kHindRestKnee = 32.0f;

struct LegSizes {
    float upper, lower;
};

LegSizes legSizes(std::size_t leg, const WolfBuild& b) {
    if (leg < 2) return {0.19f * b.legs, 0.18f * b.legs};
    return {0.20f * b.legs, 0.185f * b.legs};  // longer, to stand as tall bent
}

// How high the body's middle stands at rest: the hips hang below it, the
// front legs reach down from them, and the paws are about 0.03 thick.
float bodyHeight(const WolfBuild& b) {
    const LegSizes front = legSizes(0, b);
    return 0.06f * b.bulk + front.upper + front.lower + 0.03f;
}

WolfLeg leg(const glm::mat4& body, std::size_t i, const WolfPose& pose, const WolfBuild& b) {
    const bool front = i < 2;
    const float side = (i % 2 == 0) ? 1.0f : -1.0f;  // left legs on +x
    const Vec3 joint(side * 0.085f * b.bulk, -0.06f * b.bulk, (front ? 0.17f : -0.22f) * b.length);
    const float swing = pose.legs[i] + (front ? 0.0f : kHindRestSwing);
    const float knee = pose.knees[i] + (front ? 0.0f : kHindRestKnee);
    const LegSizes sizes = legSizes(i, b);
    WolfLeg l;
    l.upper = body * translation(joint) * pitchUp(swing);
    l.lower = l.upper * translation({0, -sizes.upper, 0}) * pitchUp(-knee);
    l.upperLength = sizes.upper;
    l.lowerLength = sizes.lower;
    return l;
}

}  // namespace

glm::mat4 pitchUp(float degrees) { return engine::rotationDegrees(Vec3(-degrees, 0, 0)); }
glm::mat4 yawLeft(float degrees) { return engine::rotationDegrees(Vec3(0, -degrees, 0)); }

WolfRig wolfRig(const engine::ModelPlacement& placement, const WolfPose& pose, const WolfBuild& b) {
    WolfRig rig;
    rig.ground = engine::fitOnFloor(placement, kWolfExtent, kWolfPivot, kWolfFit);
    rig.root = rig.ground * translation({0, pose.lift, -0.03f});
    // Rearing and sitting turn the body about the hind hips, not its middle.
    const Vec3 pivot(0, 0, -0.22f * b.length * pose.pitchAtHips);
    rig.centre = rig.root * translation({0, bodyHeight(b) - pose.crouch, 0});
    rig.body = rig.centre * translation(pivot) * pitchUp(pose.pitch) * translation(-pivot);
    const Vec3 neck(0, 0.19f + 0.05f * (b.bulk - 1), 0.31f * b.length);
    rig.head = rig.body * translation(neck) * yawLeft(pose.headYaw) * pitchUp(pose.headPitch) *
               engine::scaling(Vec3(b.head));
    rig.tail = rig.body * translation({0, 0.05f * b.bulk, -0.32f * b.length}) * yawLeft(pose.tailYaw);
    for (std::size_t i = 0; i < 4; ++i) rig.legs[i] = leg(rig.body, i, pose, b);
    return rig;
}

}  // namespace game
