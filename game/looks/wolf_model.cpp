#include "game/looks/wolf_model.h"

#include <string>

#include "game/looks/colour_shade.h"
#include "game/looks/register_looks.h"

namespace game {

namespace {

using engine::Colour;
using engine::Primitive;
using engine::Vec3;
using engine::partMatrix;
using engine::rotationDegrees;
using engine::translation;

// Nose-up pitch turns +z towards +y, which is a negative turn about x.
glm::mat4 pitchUp(float degrees) { return rotationDegrees(Vec3(-degrees, 0, 0)); }
glm::mat4 yaw(float degrees) { return rotationDegrees(Vec3(0, -degrees, 0)); }

struct Parts {
    engine::BuiltModel& out;
    const WolfCoat& look;

    void box(const glm::mat4& frame, Vec3 centre, Vec3 size, const Colour& colour) const {
        out.add(Primitive::Box, frame * partMatrix(centre, size), colour);
    }
    void pyramid(const glm::mat4& frame, Vec3 centre, Vec3 size, const Colour& colour) const {
        out.add(Primitive::Pyramid, frame * partMatrix(centre, size), colour);
    }
};

void head(const Parts& p, const glm::mat4& frame, const WolfPose& pose) {
    const WolfCoat& l = p.look;
    p.box(frame, {0, 0.02f, 0.03f}, {0.26f, 0.22f, 0.24f}, l.fur);
    p.box(frame, {0, -0.055f, 0.07f}, {0.285f, 0.10f, 0.17f}, l.light);              // cheeks
    p.box(frame, {0, -0.015f, 0.20f}, {0.14f, 0.09f, 0.19f}, l.light);               // snout
    p.box(frame, {0, 0.03f, 0.175f}, {0.125f, 0.04f, 0.15f}, l.fur);                 // bridge of the nose
    p.box(frame, {0, 0.02f, 0.30f}, {0.065f, 0.055f, 0.04f}, l.dark);                // nose
    const glm::mat4 jaw = frame * translation({0, -0.06f, 0.10f}) * pitchUp(-28.0f * pose.jaw);
    p.box(jaw, {0, -0.015f, 0.08f}, {0.12f, 0.04f, 0.16f}, shade(l.light, 0.92f));
    for (float side : {-1.0f, 1.0f}) {
        p.box(frame, {side * 0.072f, 0.055f, 0.147f}, {0.045f, 0.045f, 0.02f}, l.eyes);
        p.box(frame, {side * 0.072f, 0.055f, 0.158f}, {0.02f, 0.035f, 0.01f}, {0.05f, 0.05f, 0.06f, 1});
        const glm::mat4 ear = frame * translation({side * 0.075f, 0.13f, -0.03f}) *
                              rotationDegrees({-pose.earBack, 0, -side * 10.0f});
        p.pyramid(ear, {0, 0.065f, 0}, {0.085f, 0.14f, 0.06f}, l.fur);
        p.pyramid(ear, {0, 0.05f, 0.018f}, {0.05f, 0.09f, 0.03f}, l.dark);
    }
}

void tail(const Parts& p, const glm::mat4& frame) {
    p.box(frame, {0, 0, -0.13f}, {0.095f, 0.095f, 0.26f}, p.look.fur);
    p.box(frame, {0, 0, -0.29f}, {0.075f, 0.075f, 0.08f}, p.look.dark);
}

void leg(const Parts& p, const glm::mat4& frame, bool back) {
    if (back) p.box(frame, {0, -0.06f, -0.01f}, {0.12f, 0.19f, 0.17f}, p.look.fur);  // haunch
    p.box(frame, {0, -0.17f, 0}, {0.085f, 0.34f, 0.095f}, p.look.fur);
    p.box(frame, {0, -0.345f, 0.02f}, {0.095f, 0.035f, 0.125f}, p.look.light);
}

}  // namespace

void buildWolf(engine::BuiltModel& out, const engine::ModelPlacement& placement, const WolfPose& pose,
               const WolfCoat& look) {
    const Parts p{out, look};
    const glm::mat4 root = engine::fitOnFloor(placement, kWolfExtent, kWolfPivot, kWolfFit) * translation({0, pose.lift, -0.03f});
    const Vec3 pivot(0, 0, -0.23f * pose.pitchAtHips);
    const glm::mat4 body =
        root * translation(Vec3(0, 0.42f - pose.crouch, 0) + pivot) * pitchUp(pose.pitch) * translation(-pivot);
    const float swell = 1.0f + 0.025f * pose.breathe;

    p.box(body, {0, 0, -0.03f}, {0.29f, 0.25f, 0.60f}, look.fur);                           // torso
    p.box(body, {0, 0.03f, 0.19f}, {0.34f * swell, 0.32f * swell, 0.27f}, look.fur);         // chest
    p.box(body, {0, -0.045f, 0.265f}, {0.24f * swell, 0.23f, 0.15f}, look.light);            // ruff
    p.box(body, {0, -0.12f, -0.03f}, {0.21f, 0.05f, 0.44f}, look.light);                    // belly
    p.box(body, {0, 0.13f, -0.02f}, {0.20f, 0.03f, 0.46f}, shade(look.fur, 0.85f));          // back stripe

    head(p, body * translation({0, 0.18f, 0.34f}) * yaw(pose.headYaw) * pitchUp(pose.headPitch), pose);
    // The tail droops 32 degrees at rest; the tail of -z turns down when pitched nose-up.
    tail(p, body * translation({0, 0.07f, -0.32f}) * yaw(pose.tailYaw) * pitchUp(32.0f - pose.tailPitch));

    const Vec3 hips[4] = {{0.10f, -0.06f, 0.22f}, {-0.10f, -0.06f, 0.22f}, {0.10f, -0.06f, -0.23f}, {-0.10f, -0.06f, -0.23f}};
    for (std::size_t i = 0; i < 4; ++i) {
        leg(p, body * translation(hips[i]) * pitchUp(pose.legs[i]), i >= 2);
    }
}

void buildWolfMesh(const engine::ModelInput& in, engine::BuiltModel& out, const WolfCoat& coat) {
    buildWolf(out, in.placement, unpackWolfPose(in.pose), coat);
    out.bounds = engine::fittedBounds(in.placement, kWolfExtent, kWolfPivot, kWolfFit);
    const glm::mat4 fit = engine::fitOnFloor(in.placement, kWolfExtent, kWolfPivot, kWolfFit);
    out.shadow = engine::ShadowBlob{engine::transformPoint(fit, {0, 0, 0}),
                                    0.36f * engine::reach(fit, {0, 0, 0}, {0, 0, 1.3f})};
}

namespace {

// The wolf of one mesh in the coat of its look.
void buildWolfModel(const engine::ModelInput& in, engine::BuiltModel& out) { buildWolfMesh(in, out, wolfCoat(in.look)); }

}  // namespace

void registerWolfModel(engine::ModelRegistry& registry) {
    engine::ModelRegistry::Entry wolf = registry.add(std::string(kWolfModel), buildWolfModel);
    addWolfPoses(wolf);
}

}  // namespace game
