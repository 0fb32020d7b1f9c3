#include "app/sim/app_pause.h"

#include "game/core/scene_names.h"

namespace sim {

bool AppPause::setAway(AwayReason reason, bool away, bool playScene) {
    const unsigned bit = static_cast<unsigned>(reason);
    reasons_ = away ? (reasons_ | bit) : (reasons_ & ~bit);
    const PauseState before = state_;
    if (reasons_ != 0) {
        enter(PauseState::Away);
    } else if (state_ == PauseState::Away) {
        enter(playScene ? PauseState::TapToResume : PauseState::Running);
    }
    return state_ != before;
}

bool AppPause::takeTap() {
    if (state_ == PauseState::Running) return false;
    if (state_ == PauseState::TapToResume) enter(PauseState::Running);
    return true;
}

bool AppPause::takeResumed() {
    const bool resumed = resumed_;
    resumed_ = false;
    return resumed;
}

void AppPause::enter(PauseState state) {
    if (state == PauseState::Running && state_ != PauseState::Running) resumed_ = true;
    if (state != PauseState::Running) resumed_ = false;
    state_ = state;
}

bool isPlayScene(std::string_view scene) {
    namespace s = game::scenes;
    return scene == s::SampleScene || scene == s::HauntingMode2 || scene == s::Practice || scene == s::Ball;
}

const char* resumeText(engine::Language language) {
    return language == engine::Language::Japanese ? "タップして再開" : "Tap to resume";
}

std::string coverText(const AppPause& pause, engine::Language language) {
    return pause.coverShown() ? resumeText(language) : "";
}

const char* pauseStateName(PauseState state) {
    switch (state) {
        case PauseState::Running: return "running";
        case PauseState::Away: return "away";
        case PauseState::TapToResume: return "tap-to-resume";
    }
    return "running";
}

}  // namespace sim
