// One layer of a playing animator: the state it is in, how far into its
// clip, and the pose blend of the last transition. The state changes the
// moment a transition fires; its duration only blends the pose.
#pragma once

#define PAWDO_INTERNAL_OF animation
#include "engine/internal_only.h"

#include <cstdint>
#include <vector>

#include "engine/animation/internal/controller.h"

namespace engine {

// Parameter values of one animator, by the controller's parameter index;
// bools and triggers as 0/1.
using ParameterValues = std::vector<std::int32_t>;

bool conditionHolds(const Condition& condition, const ParameterValues& values);

class LayerPlayer {
public:
    explicit LayerPlayer(const LayerDef& layer) : layer_(&layer) {}

    // Back to the first state at its start, with no blend.
    void rewind() { *this = LayerPlayer(*layer_); }

    // Runs the clip on by `seconds`, then takes at most one transition whose
    // conditions hold: any-state ones first, then the state's own, in file
    // order. The triggers the fired transition tests are consumed.
    void advance(float seconds, ParameterValues& values);

    const StateDef& state() const { return layer_->states[state_]; }
    // 0 at the clip's start, 1 at its end; a looping clip wraps to 0.
    float normalizedTime() const;
    Pose pose() const;

private:
    float unwrappedTime() const;  // counts the loops played
    bool exitTimeReached(const Transition& transition, float before, float now) const;
    const Transition* pick(const ParameterValues& values, float before, float now) const;
    void enter(const Transition& transition, ParameterValues& values);

    const LayerDef* layer_;
    std::size_t state_ = 0;
    float time_ = 0;  // seconds since the state was entered
    Pose blendFrom_;
    float blendElapsed_ = 0;
    float blendDuration_ = 0;
};

}  // namespace engine
