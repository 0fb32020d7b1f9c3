/*
 * Moves the fade's opacity through its phases: fadeTo starts from the current opacity, advance
 * hands out the scene name once when fully covered, and then holds still until sceneLoaded or
 * another fadeTo.
 */
#include "engine/world/scene_fader.h"

#include <algorithm>

namespace engine {

void SceneFader::fadeTo(std::string scene, float seconds) {
    target_ = std::move(scene);
    seconds_ = std::max(seconds, 0.0f);
    phase_ = Phase::FadingOut;
    loadDue_ = false;
}

std::optional<std::string> SceneFader::advance(float seconds) {
    if (phase_ == Phase::Idle || loadDue_) return std::nullopt;
    // With a fade of 0.5 s, a frame of 0.1 s moves the opacity by 0.2; a zero length finishes at
    // once.
    const float step = seconds_ > 0 ? seconds / seconds_ : 1.0f;
    if (phase_ == Phase::FadingOut) {
        opacity_ = std::min(1.0f, opacity_ + step);
        // A little slack, so rounding of the frame times never adds a frame.
        if (opacity_ >= 1.0f - 1e-4f) {
            opacity_ = 1.0f;
            loadDue_ = true;
            return target_;
        }
        return std::nullopt;
    }
    opacity_ = std::max(0.0f, opacity_ - step);
    if (opacity_ <= 1e-4f) {
        opacity_ = 0.0f;
        phase_ = Phase::Idle;
    }
    return std::nullopt;
}

void SceneFader::sceneLoaded() {
    loadDue_ = false;
    phase_ = seconds_ > 0 ? Phase::FadingIn : Phase::Idle;
    if (phase_ == Phase::Idle) opacity_ = 0.0f;
}

}  // namespace engine
