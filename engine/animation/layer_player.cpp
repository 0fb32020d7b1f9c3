/*
 * Plays one layer of a controller. Each advance moves the clip and blend clocks, lets pick choose
 * a transition from the time before and after the step, and has enter switch state. The parameter
 * values belong to the caller, and enter clears used triggers in them directly.
 */
#include "engine/animation/internal/layer_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

bool conditionHolds(const Condition& condition, const ParameterValues& values) {
    const std::int32_t value = values[condition.parameter];
    switch (condition.comparison) {
        case Comparison::Equals: return value == condition.value;
        case Comparison::NotEquals: return value != condition.value;
        case Comparison::Greater: return value > condition.value;
        case Comparison::Less: return value < condition.value;
        case Comparison::TriggerSet: return value != 0;
    }
    return false;
}

float LayerPlayer::unwrappedTime() const {
    const StateDef& s = state();
    if (s.length <= 0) return 1;  // a clip without length is over as soon as it starts
    return time_ / s.length;
}

float LayerPlayer::normalizedTime() const {
    const float t = unwrappedTime();
    return state().loop ? t - std::floor(t) : std::min(t, 1.0f);
}

Pose LayerPlayer::pose() const {
    const Pose& target = state().pose;
    // Also covers a duration of 0, so the division below never has a zero divisor.
    if (blendElapsed_ >= blendDuration_) return target;
    return blendPoses(blendFrom_, target, blendElapsed_ / blendDuration_);
}

void LayerPlayer::advance(float seconds, ParameterValues& values) {
    const float before = unwrappedTime();
    time_ += seconds;
    blendElapsed_ = std::min(blendElapsed_ + seconds, blendDuration_);
    if (const Transition* transition = pick(values, before, unwrappedTime())) enter(*transition, values);
}

// A clip that plays once may leave any time after its exit time; a looping
// one each time it passes that point, as a cycle should finish first.
bool LayerPlayer::exitTimeReached(const Transition& transition, float before, float now) const {
    const float exit = *transition.exitTime;
    if (now < exit) return false;
    if (!state().loop) return true;
    // The latest point at or before `now` where a cycle passes the exit time. With exit 0.75, a
    // step from 1.6 to 1.8 gives 0.75 + 1 = 1.75, which lies inside the step, so it may fire; the
    // next step from 1.8 to 1.9 gives 1.75 again and does not.
    const float passed = exit + std::floor(now - exit);
    return before < passed;
}

const Transition* LayerPlayer::pick(const ParameterValues& values, float before, float now) const {
    auto allHold = [&](const Transition& t) {
        return std::all_of(t.conditions.begin(), t.conditions.end(),
                           [&](const Condition& c) { return conditionHolds(c, values); });
    };
    for (const Transition& t : layer_->anyState)
        if ((t.toSelf || t.target != state_) && allHold(t)) return &t;
    for (const Transition& t : state().transitions)
        if ((!t.exitTime || exitTimeReached(t, before, now)) && allHold(t)) return &t;
    return nullptr;
}

void LayerPlayer::enter(const Transition& transition, ParameterValues& values) {
    for (const Condition& c : transition.conditions)
        if (c.comparison == Comparison::TriggerSet) values[c.parameter] = 0;
    // Must come before the fields below change, as pose() reads them. A transition that interrupts
    // a blend thus starts from the mix showing at that moment, without a jump.
    blendFrom_ = pose();
    blendElapsed_ = 0;
    blendDuration_ = transition.duration;
    state_ = transition.target;
    time_ = 0;
}

}  // namespace engine
