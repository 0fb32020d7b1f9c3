// The wolf model's poses, one per clip of the wolf's animator: breathing at
// rest, a gallop, the jump arc and landing, a fall, the howl, looking about,
// a claw attack and sitting down (a failed stage); any other clip poses
// the wolf at rest. The jump arc only lifts
// the drawn model; where the wolf really is stays the physics' business.
// The renderer crossfades poses as the engine's ModelPose channels, so a
// WolfPose packs into one and unpacks from one.
#pragma once

#include <array>
#include <string_view>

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
    // Per leg, in this order: front left, front right, back left, back right.
    std::array<float, 4> legs{};   // swing at the shoulder or hip, degrees, foot forward positive
    std::array<float, 4> knees{};  // bend at the knee or hock, degrees, paw folding back positive
};

// The clips with a pose of their own besides those of the shipped animator.
// The wolf sits down, ears back and head low, when a stage is failed:
// play it by switching the wolf's animator to this clip.
inline constexpr std::string_view kWolfSitClip = "C_Sit";

engine::ModelPose packWolfPose(const WolfPose& pose);
WolfPose unpackWolfPose(const engine::ModelPose& pose);

// Gives a registered wolf model its rest pose and its clips' poses.
void addWolfPoses(engine::ModelRegistry::Entry& wolf);

}  // namespace game
