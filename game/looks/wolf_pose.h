// The wolf model's poses, one per clip of the wolf's animator: breathing at
// rest, a gallop, the jump arc, a fall, the howl, looking about and a claw
// attack; any other clip poses the wolf at rest. The jump arc only lifts
// the drawn model; where the wolf really is stays the physics' business.
// The renderer crossfades poses as the engine's ModelPose channels, so a
// WolfPose packs into one and unpacks from one.
#pragma once

#include <array>

#include "engine/render/models.h"

namespace game {

struct WolfPose {
    float lift = 0;        // the whole wolf up, in model units (wolf height ~0.85)
    float pitch = 0;       // body, degrees, nose up positive
    float pitchAtHips = 0; // 0 turns the body about its middle, 1 about the hind hips (sitting, rearing)
    float crouch = 0;      // body lowered, model units
    float breathe = 0;     // -1 to 1, chest in and out
    float headPitch = 0;   // degrees, nose up positive
    float headYaw = 0;     // degrees, to the wolf's left positive
    float jaw = 0;         // 0 closed to 1 wide open
    float earBack = 0;     // degrees the ears lie back
    float tailPitch = 0;   // degrees above the resting droop
    float tailYaw = 0;     // degrees
    std::array<float, 4> legs{};  // swing in degrees, foot forward positive: front left, front right, back left, back right
};

engine::ModelPose packWolfPose(const WolfPose& pose);
WolfPose unpackWolfPose(const engine::ModelPose& pose);

// Gives a registered wolf model its rest pose and its clips' poses.
void addWolfPoses(engine::ModelRegistry::Entry& wolf);

}  // namespace game
