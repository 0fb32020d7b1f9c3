#include "game/looks/wolf_model.h"

#include <array>
#include <string>

#include "game/looks/colour_shade.h"
#include "game/looks/decorations/decoration_drawing.h"
#include "game/looks/register_looks.h"

namespace game {

namespace {

using engine::Colour;
using engine::Lighting;
using engine::Primitive;
using engine::Vec3;
using engine::capsuleBetween;
using engine::partMatrix;
using engine::rotationDegrees;
using engine::translation;

// k runs from 0 (all a) to 1 (all b) and is not clamped; alpha stays a's. A channel going from
// 0.80 to 0.20 at k 0.55 gives 0.47.
Colour mix(const Colour& a, const Colour& b, float k) {
    return {a.r + (b.r - a.r) * k, a.g + (b.g - a.g) * k, a.b + (b.b - a.b) * k, a.a};
}

// Draws forms on the rig's frames in the design's colours.
struct Forms {
    // Both members are borrowed, so a Forms must not outlive the model or the design it was made
    // from.
    engine::BuiltModel& out;
    const WolfDesign& d;

    bool full() const { return d.detail == WolfDetail::Full; }
    void ellipsoid(const glm::mat4& frame, Vec3 centre, Vec3 radii, const Colour& colour,
                   Lighting lighting = Lighting::Lit) const {
        // Callers give radii while partMatrix takes full sizes, hence the doubling.
        out.add(full() ? Primitive::Ellipsoid : Primitive::CoarseEllipsoid, frame * partMatrix(centre, radii * 2.0f), colour,
                lighting);
    }
    void limb(const glm::mat4& frame, Vec3 from, Vec3 to, float radius, const Colour& colour) const {
        out.add(full() ? Primitive::Capsule : Primitive::CoarseCapsule, frame * capsuleBetween(from, to, radius), colour);
    }
    // Takes full sizes, unlike ellipsoid, and draws the same shape at either detail.
    void cone(const glm::mat4& frame, Vec3 centre, Vec3 size, const Colour& colour) const {
        out.add(Primitive::Cone, frame * partMatrix(centre, size), colour);
    }
};

void torso(const Forms& f, const glm::mat4& body, const WolfPose& pose) {
    const WolfBuild& b = f.d.build;
    const WolfCoat& c = f.d.coat;
    // A full breath (1) swells the chest and ruff by 3 percent; the other torso forms keep their
    // size.
    const float swell = 1.0f + 0.03f * pose.breathe;
    f.ellipsoid(body, {0, 0.005f, -0.04f * b.length}, Vec3(0.145f * b.bulk, 0.14f * b.bulk, 0.31f * b.length), c.fur);
    f.ellipsoid(body, {0, 0.03f, 0.15f * b.length}, Vec3(0.16f, 0.17f, 0.17f) * b.bulk * swell, c.fur);  // chest
    f.ellipsoid(body, {0, 0.01f, -0.22f * b.length}, Vec3(0.135f, 0.14f, 0.14f) * b.bulk, c.fur);         // hips
    // A bigger ruff grows wider and deeper more than it hangs down.
    const float hang = 1.0f + 0.35f * (b.ruff - 1.0f);
    // A ruff of 1.4 widens by 40 percent but hangs only 14 percent lower in radius, 0.148 instead
    // of 0.13.
    f.ellipsoid(body, {0, -0.05f * b.bulk, 0.25f * b.length}, Vec3(0.11f * b.ruff, 0.13f * hang, 0.07f * b.ruff) * swell, c.light);
    f.ellipsoid(body, {0, -0.085f * b.bulk, -0.04f * b.length}, Vec3(0.10f * b.bulk, 0.06f, 0.22f * b.length), c.light);
    // The neck's upper end rises only slightly with bulk: 1.2 lifts it from 0.17 to 0.18, while
    // its radius grows by the full factor.
    f.limb(body, {0, 0.09f, 0.22f * b.length}, {0, 0.17f + 0.05f * (b.bulk - 1), 0.30f * b.length}, 0.085f * b.bulk, c.fur);
}

void backMarkings(const Forms& f, const glm::mat4& body) {
    const WolfBuild& b = f.d.build;
    const WolfMarkings& m = f.d.markings;
    const WolfCoat& c = f.d.coat;
    // The saddle is a blend just over halfway to the dark tone, so it reads softer than the
    // stripes, which use the dark tone itself.
    if (m.saddle)
        f.ellipsoid(body, {0, 0.055f * b.bulk, -0.07f * b.length}, Vec3(0.125f * b.bulk, 0.085f * b.bulk, 0.26f * b.length),
                    mix(c.fur, c.dark, 0.55f));
    if (m.stripes)
        for (float z : {0.08f, -0.06f, -0.20f})
            f.ellipsoid(body, {0, 0.03f, z * b.length}, Vec3(0.145f * b.bulk, 0.115f * b.bulk, 0.022f), c.dark);
    if (m.spots) {
        const Vec3 spots[] = {{0.12f, 0.05f, 0.02f}, {-0.12f, 0.05f, 0.02f}, {0.11f, 0.0f, -0.16f},
                              {-0.11f, 0.0f, -0.16f}, {0.04f, 0.125f, -0.10f}, {-0.05f, 0.12f, 0.08f}};
        // Positions stretch with the build so the spots stay on the body's surface, but their
        // radius is fixed, so they remain round.
        for (const Vec3& s : spots) f.ellipsoid(body, s * Vec3(b.bulk, b.bulk, b.length), Vec3(0.03f), c.light);
    }
}

void ear(const Forms& f, const glm::mat4& head, float side, const WolfPose& pose) {
    const WolfBuild& b = f.d.build;
    const WolfCoat& c = f.d.coat;
    struct Shape {
        float out, up, spread;  // where it sits and how far it turns out, degrees
        Vec3 size;
    };
    // Pointed leaves the switch and takes the return after it, which also serves as the fallback
    // for a value outside the enum.
    const Shape shape = [&]() -> Shape {
        switch (b.earShape) {
            case EarShape::Tall: return {0.065f, 0.085f, 8.0f, {0.075f, 0.17f, 0.055f}};
            case EarShape::Round: return {0.08f, 0.08f, 22.0f, {0.09f, 0.09f, 0.045f}};
            case EarShape::Wide: return {0.085f, 0.07f, 30.0f, {0.12f, 0.14f, 0.06f}};
            case EarShape::Pointed: break;
        }
        return {0.07f, 0.08f, 14.0f, {0.09f, 0.13f, 0.06f}};
    }();
    // The frame's origin is the ear's root, so laying the ear back or spreading it swings it about
    // that point. Multiplying by side mirrors the place and the outward turn, while earBack acts
    // alike on both ears.
    const glm::mat4 frame = head * translation({side * shape.out, shape.up, -0.02f}) *
                            rotationDegrees({-pose.earBack, 0, -side * shape.spread});
    const Vec3 size = shape.size * b.ears;
    // Round ears are made of ellipsoids and return before the cones below.
    if (b.earShape == EarShape::Round) {
        f.ellipsoid(frame, {0, size.y * 0.45f, 0}, size * 0.5f, c.fur);
        if (f.full()) f.ellipsoid(frame, {0, size.y * 0.42f, size.z * 0.3f}, size * Vec3(0.3f, 0.33f, 0.25f), c.light);
        return;
    }
    // Centred at half its height, so the base stays at the root whatever the ear size.
    f.cone(frame, {0, size.y * 0.5f, 0}, size, c.fur);
    if (!f.full()) return;
    // A dark tip just over the cone's top third, and the light inside low on its front.
    f.cone(frame, {0, size.y * 0.85f, 0}, size * Vec3(0.33f, 0.3f, 0.33f), c.dark);
    f.ellipsoid(frame, {0, size.y * 0.3f, size.z * 0.3f}, size * Vec3(0.2f, 0.16f, 0.12f), c.light);
}

void head(const Forms& f, const glm::mat4& head, const WolfPose& pose) {
    const WolfBuild& b = f.d.build;
    const WolfCoat& c = f.d.coat;
    const WolfMarkings& m = f.d.markings;
    const float s = b.snout;
    f.ellipsoid(head, {0, 0.02f, 0}, {0.115f, 0.105f, 0.115f}, c.fur);
    if (f.full())
        for (float side : {-1.0f, 1.0f}) f.ellipsoid(head, {side * 0.062f, -0.04f, 0.03f}, {0.05f, 0.045f, 0.055f}, c.light);
    f.ellipsoid(head, {0, -0.03f, 0.11f * s}, {0.06f, 0.05f, 0.095f * s}, c.light);  // muzzle
    f.ellipsoid(head, {0, 0.005f, 0.10f * s}, {0.052f, 0.045f, 0.09f * s}, m.blaze ? c.light : c.fur);  // bridge
    f.ellipsoid(head, {0, -0.005f, 0.195f * s}, {0.03f, 0.024f, 0.022f}, c.dark);  // nose
    const glm::mat4 jaw = head * translation({0, -0.065f, 0.04f}) * pitchUp(-28.0f * pose.jaw);
    f.ellipsoid(jaw, {0, -0.005f, 0.07f * s}, {0.045f, 0.022f, 0.075f * s}, shade(c.light, 0.92f));
    const Lighting eyeLight = m.eyeGlow ? Lighting::Emissive : Lighting::Lit;
    for (float side : {-1.0f, 1.0f}) {
        if (m.mask) f.ellipsoid(head, {side * 0.058f, 0.045f, 0.075f}, {0.045f, 0.035f, 0.035f}, c.dark);
        ear(f, head, side, pose);
        if (!f.full()) continue;
        // Big round eyes with a dark pupil and a white glint, so the face
        // reads at phone size.
        f.ellipsoid(head, {side * 0.06f, 0.035f, 0.092f}, {0.034f, 0.032f, 0.018f}, c.eyes, eyeLight);
        f.ellipsoid(head, {side * 0.06f, 0.033f, 0.104f}, {0.018f, 0.022f, 0.009f}, {0.05f, 0.05f, 0.06f, 1});
        f.ellipsoid(head, {side * 0.052f, 0.045f, 0.111f}, {0.007f, 0.007f, 0.004f}, {1, 1, 1, 1}, Lighting::Emissive);
    }
    if (m.blaze) f.ellipsoid(head, {0, 0.085f, 0.05f}, {0.022f, 0.03f, 0.06f}, c.light);
}

// A tail is a chain of forms from its root, each turned up (positive) or
// down from the last; a wag whips along it.
struct TailSegment {
    // Lengths and radii are for a tail factor of 1. The first segment's bend is not read, since
    // the root lift sets its direction.
    float length, radius, bend;
};

struct TailShapeDef {
    float rootLift;  // degrees above straight back at rest
    std::array<TailSegment, 3> segments;  // the last is the tip
};

// Bends add up along the chain: the curled tail leaves at 58 degrees, then reaches 106 and 161,
// which brings its tip forward over the back. Brush takes the final return.
TailShapeDef tailShape(TailShape shape) {
    switch (shape) {
        case TailShape::Slim: return {-42.0f, {{{0.12f, 0.03f, 0}, {0.12f, 0.028f, -6.0f}, {0.10f, 0.026f, -6.0f}}}};
        case TailShape::Curled: return {58.0f, {{{0.08f, 0.04f, 0}, {0.11f, 0.06f, 48.0f}, {0.08f, 0.05f, 55.0f}}}};
        case TailShape::Plume: return {4.0f, {{{0.09f, 0.04f, 0}, {0.18f, 0.085f, -10.0f}, {0.10f, 0.065f, -14.0f}}}};
        case TailShape::Brush: break;
    }
    return {-34.0f, {{{0.10f, 0.035f, 0}, {0.16f, 0.065f, -8.0f}, {0.09f, 0.05f, -8.0f}}}};
}

void tail(const Forms& f, const glm::mat4& root, const WolfPose& pose) {
    const WolfCoat& c = f.d.coat;
    const float k = f.d.build.tail;
    const TailShapeDef shape = tailShape(f.d.build.tailShape);
    // The tail runs along -z, so a nose-down pitch lifts it.
    glm::mat4 frame = root * pitchUp(-(shape.rootLift + pose.tailPitch));
    for (std::size_t i = 0; i < shape.segments.size(); ++i) {
        const TailSegment& s = shape.segments[i];
        // The frame carries over from one segment to the next, so each turn adds to the last. With
        // two joints at half the yaw each, a wag of 8 degrees turns the middle by 4 and the tip by
        // 8.
        if (i > 0) frame = frame * yawLeft(0.5f * pose.tailYaw) * pitchUp(-s.bend);
        const bool tip = i + 1 == shape.segments.size();
        const Colour& colour = tip ? (f.d.markings.lightTailTip ? c.light : c.dark) : c.fur;
        const float length = s.length * k;
        // The form reaches 0.18 of its length past both ends, and the next one starts at 0.8, so
        // neighbours overlap and no gap opens when the tail bends.
        f.ellipsoid(frame, {0, 0, -length * 0.5f}, Vec3(s.radius * k, s.radius * k, length * 0.68f), colour);
        frame = frame * translation({0, 0, -length * 0.8f});
    }
}

void leg(const Forms& f, const WolfLeg& l, bool back) {
    const WolfCoat& c = f.d.coat;
    const WolfMarkings& m = f.d.markings;
    const float bulk = f.d.build.bulk;
    // With neither flag set, the lower leg is fur and the paw is still light.
    const Colour lowerColour = m.socks ? c.light : m.darkLegs ? c.dark : c.fur;
    const Colour pawColour = m.darkLegs ? c.dark : c.light;
    if (back) f.ellipsoid(l.upper, {0, -0.05f, 0.0f}, Vec3(0.07f, 0.11f, 0.085f) * bulk, c.fur);  // thigh
    // Each half of the leg hangs down its own frame's -y from the joint, so the rig's hip and knee
    // turns pose it without any angles here.
    f.limb(l.upper, {0, 0, 0}, {0, -l.upperLength, 0}, 0.042f * bulk, c.fur);
    f.limb(l.lower, {0, 0, 0}, {0, -l.lowerLength, 0}, 0.032f * bulk, lowerColour);
    f.ellipsoid(l.lower, {0, -l.lowerLength, 0.02f}, Vec3(0.042f * bulk, 0.028f, 0.058f), pawColour);
}

}  // namespace

void buildWolf(engine::BuiltModel& out, const WolfRig& rig, const WolfPose& pose, const WolfDesign& design) {
    const Forms f{out, design};
    torso(f, rig.body, pose);  // the torso comes first: it is all fur
    backMarkings(f, rig.body);
    head(f, rig.head, pose);
    tail(f, rig.tail, pose);
    // Legs 0 and 1 are the forelegs, 2 and 3 the hind legs, the same order as the pose's legs and
    // knees.
    for (std::size_t i = 0; i < 4; ++i) leg(f, rig.legs[i], i >= 2);
}

WolfRig buildWolfMesh(const engine::ModelInput& in, engine::BuiltModel& out, const WolfDesign& design) {
    const WolfPose pose = unpackWolfPose(in.pose);
    // The rig must be made from the same build that buildWolf draws with, or the forms would not
    // fit its frames.
    const WolfRig rig = wolfRig(in.placement, pose, design.build);
    buildWolf(out, rig, pose, design);
    // The bounds depend on the placement and fixed wolf extents, not on the pose or the design.
    out.bounds = engine::fittedBounds(in.placement, kWolfExtent, kWolfPivot, kWolfFit);
    // The radius is 0.36 of the reach to a point 1.3 ahead on the ground frame, about 0.47 of that
    // frame's units, so it scales with the wolf.
    out.shadow = engine::ShadowBlob{engine::transformPoint(rig.ground, {0, 0, 0}),
                                    0.36f * engine::reach(rig.ground, {0, 0, 0}, {0, 0, 1.3f})};
    return rig;
}

namespace {

void buildBareWolf(const engine::ModelInput& in, engine::BuiltModel& out) { buildWolfMesh(in, out, wolfDesign(in.look)); }

// The wolf with the decorations of its design drawn on its own rig.
void buildDressedWolf(const engine::ModelInput& in, engine::BuiltModel& out) {
    const WolfDesign& design = wolfDesign(in.look);
    const WolfRig rig = buildWolfMesh(in, out, design);
    // Unused entries are passed on too, with kind None.
    for (const WornDecoration& worn : design.decorations) drawDecoration(worn.kind, out, {rig, design.build, in.seconds, worn.look});
}

}  // namespace

// Poses belong to a registry entry, so each of the two models needs its own addWolfPoses call.
void registerWolfModel(engine::ModelRegistry& registry) {
    engine::ModelRegistry::Entry wolf = registry.add(std::string(kWolfModel), buildBareWolf);
    addWolfPoses(wolf);
    engine::ModelRegistry::Entry dressed = registry.add(std::string(kDressedWolfModel), buildDressedWolf);
    addWolfPoses(dressed);
}

}  // namespace game
