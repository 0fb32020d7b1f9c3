// The world's clock. Physics steps have a fixed length of 0.02 s of scaled
// time; the frame time is what the last tick was given, scaled and not.
#pragma once

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kPhysicsStep = 0.02f;
    // A tick longer than this is cut short, so a stalled frame cannot
    // queue up a burst of physics steps.
    static constexpr float kMaxFrame = 1.0f / 3.0f;

    float timeScale = 1.0f;
    float frameSeconds = 0.0f;          // scaled length of the current frame
    float unscaledFrameSeconds = 0.0f;
    double seconds = 0.0;               // scaled time since the world was made
    double unscaledSeconds = 0.0;
    std::int64_t physicsSteps = 0;      // physics steps taken since the world was made
    std::int64_t frames = 0;

    float physicsStep() const { return kPhysicsStep; }
};

}  // namespace engine
