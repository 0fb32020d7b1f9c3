// The wolf model's pose, worked out from the animator's clip and how far
// into it the clip is: breathing at rest, a gallop, the jump arc, a fall,
// the howl, looking about and a claw attack. The jump arc only lifts the
// drawn model; where the wolf really is stays the physics' business.
#pragma once

#include <array>
#include <string_view>

namespace engine {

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

// `normalizedTime` runs 0 to 1 through the clip (a looping clip wraps).
// An unknown or empty clip poses the wolf at rest.
WolfPose wolfPoseFor(std::string_view clip, float normalizedTime);

// Moves a pose part of the way to another (0 stays, 1 arrives), so a
// change of clip eases in instead of jumping.
WolfPose easeTowards(const WolfPose& from, const WolfPose& to, float amount);

}  // namespace engine
