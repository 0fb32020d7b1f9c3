// The pose of each posed model on screen this frame, from its animator's
// clip (on the mesh's object or the nearest one above it) and the poses its
// model registered. When the clip changes the old pose fades into the new
// one over a moment, as the animator's own transitions do for its panels.
// Models that left the screen are forgotten.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/render/models.h"

namespace engine {

class Animator;
class SceneObject;

class ModelAnimations {
public:
    static constexpr float kCrossfadeSeconds = 0.18f;

    ModelPose poseFor(const SceneObject& object, const ModelDefinition& model, float frameSeconds);
    // Drops the models not posed since the last call.
    void endFrame();

private:
    struct State {
        std::string clip;
        ModelPose shown;
        ModelPose from;
        float sinceChange = kCrossfadeSeconds;
        bool seen = false;
    };

    std::unordered_map<std::uint64_t, State> states_;
};

const Animator* animatorFor(const SceneObject& object);

}  // namespace engine
