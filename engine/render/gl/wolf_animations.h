// The pose of each wolf model on screen this frame, from its animator's clip
// (on the mesh's object or the nearest one above it). When the clip changes
// the old pose fades into the new one over a moment, as the animator's own
// transitions do for its panels. Wolves that left the screen are forgotten.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/gl/wolf_pose.h"

namespace engine {

class Animator;
class SceneObject;

class WolfAnimations {
public:
    static constexpr float kCrossfadeSeconds = 0.18f;

    WolfPose poseFor(const SceneObject& object, float frameSeconds);
    // Drops the wolves not posed since the last call.
    void endFrame();

private:
    struct State {
        std::string clip;
        WolfPose shown;
        WolfPose from;
        float sinceChange = kCrossfadeSeconds;
        bool seen = false;
    };

    std::unordered_map<std::uint64_t, State> states_;
};

const Animator* animatorFor(const SceneObject& object);

}  // namespace engine
