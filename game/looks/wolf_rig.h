// Where the wolf's body parts are this frame: the joints of a wolf of one
// build in one pose, fitted onto its mesh's box. The wolf model draws its
// forms on these frames, and the decorations a wolf wears (armour on a leg,
// a rock on its back, things circling it) follow the same frames, so they
// move with the wolf. Frames are in world space; lengths in model units.
#pragma once

#include <array>

#include "engine/render/models.h"
#include "game/looks/wolf_design.h"
#include "game/looks/wolf_pose.h"

namespace game {

// The wolf's model units: it faces +z, stands on y = 0 and is about 0.86
// tall and 1.3 long. It is as wide and tall as fits its mesh's box (the
// stage camera sees it from behind); its length follows.
inline constexpr engine::Vec3 kWolfExtent{0.42f, 0.86f, 1.30f};
inline constexpr engine::Fit kWolfFit = engine::Fit::WidthAndHeight;
inline constexpr engine::Pivot kWolfPivot = engine::Pivot::Feet;

struct WolfLeg {
    glm::mat4 upper;  // at the shoulder or hip, the leg hanging down -y
    glm::mat4 lower;  // at the knee or hock, hanging down -y
    float upperLength;
    float lowerLength;
};

struct WolfRig {
    glm::mat4 ground;  // model units on the floor, not lifted by a jump: for what lies on the ground
    glm::mat4 root;    // model units, lifted with the wolf
    glm::mat4 centre;  // the middle of the body, upright: what circles the wolf circles this
    glm::mat4 body;    // the middle of the body, turned with it
    glm::mat4 head;    // the middle of the head, facing +z, scaled by the head's size
    glm::mat4 tail;    // the root of the tail, which runs along -z
    std::array<WolfLeg, 4> legs;  // front left, front right, back left, back right
};

// The wolf's right side is -x (it faces +z, up +y): front right is leg 1.
inline constexpr std::size_t kFrontRightLeg = 1;

WolfRig wolfRig(const engine::ModelPlacement& placement, const WolfPose& pose, const WolfBuild& build);

// Nose-up pitch turns +z towards +y; yaw turns +z towards the wolf's left (+x).
glm::mat4 pitchUp(float degrees);
glm::mat4 yawLeft(float degrees);

}  // namespace game
